// The loading scene.
import { backdropImage, halo, skyline, twinkles } from '../common/backdrops.mjs';
import { key } from '../common/keys.mjs';
import { amber, gold, night, turquoise, white } from '../common/palette.mjs';
import { at, centred, face, mirrored } from '../common/svg.mjs';
import { lettering, sparkle } from '../common/symbols.mjs';

/** Two words of five letters, a row each: "contest" and "words". */
const letters = [...'رقابت', ...'کلمات'];

function letterImage(letter, index) {
    const tone = index < 5 ? amber : turquoise;
    return centred(50, 50, key(46, 47, tone, lettering(letter, 26, white, tone.lip), { radius: 10 }));
}

const wordmark = [
    lettering('تیلوکا', 58, face(gold), night.black),
    mirrored(0, at(92, 2, [sparkle(9, turquoise.top), at(17, 0, sparkle(4.5, gold.top))])),
];

export default {
    'loadingBackground.png': backdropImage(halo(330), twinkles(), skyline(495), at(180, 388, wordmark)),
    ...Object.fromEntries(letters.map((letter, index) => [`${index + 1}.png`, letterImage(letter, index)])),
};
