// The two pages of a round's result.
import { darkRow, headingRowImage, ribbonImage, rowImage, tallArchImage } from '../common/frames.mjs';
import { confirmKeyImage } from '../common/keys.mjs';
import { gold, lapis, red, slate, turquoise, white } from '../common/palette.mjs';
import { at, centred, circle, face, faded, image, line, rect } from '../common/svg.mjs';
import { iconImage, lettering, star } from '../common/symbols.mjs';

const places = [
    ['اول', red],
    ['دوم', turquoise],
    ['سوم', lapis],
    ['چهارم', slate],
    ['پنجم', slate],
];

const silver = { top: '#ffffff', bottom: '#b4bdd0', lip: '#565f7a' };
const bronze = { top: '#f5bd8c', bottom: '#c87533', lip: '#63300b' };

function medalImage(digit, tone) {
    const disc = [
        at(0, 1, star(15, { fill: tone.lip })),
        star(15, { fill: face(tone) }),
        circle(0, 0, 9.8, line(faded(tone.lip, 0.45), 0.8)),
        at(0, 1, lettering(digit, 19, tone.lip, faded(white, 0.5))),
    ];
    return centred(32, 32, at(0, -0.5, disc));
}

export default {
    'resultRankingBackground.png': tallArchImage(),
    ...Object.fromEntries(
        places.map(([place, tone], index) => [`title${index + 1}.png`, ribbonImage(`نفر ${place}`, tone)]),
    ),
    'resultRankingContentBackground.png': image(
        268,
        210,
        rect(6, 13, 256, 184, { rx: 11, ...line(faded(gold.bottom, 0.35), 0.8), fill: faded(slate.top, 0.16) }),
    ),
    // Shown both in the wide rank table and in the narrow word lists.
    'rowBackground.png': rowImage(190, 34, 6, darkRow),
    'ownRowBackground.png': rowImage(250, 34, 7, faded(turquoise.bottom, 0.45), turquoise.top),
    'goldMedal.png': medalImage('۱', gold),
    'silverMedal.png': medalImage('۲', silver),
    'bronzeMedal.png': medalImage('۳', bronze),
    'Cup.png': iconImage('trophy', 20, 21.6),
    'confirmButton.png': confirmKeyImage(85, 49),

    'wordsBackground.png': tallArchImage(),
    'wordsTitle.png': ribbonImage('کلمات این بازی', red),
    'categoryBackground.png': headingRowImage(108),
};
