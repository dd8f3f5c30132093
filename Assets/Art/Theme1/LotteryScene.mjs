// The lottery cards and their scene.
import { backdropImage, halo, skyline, twinkles } from '../common/backdrops.mjs';
import { barImage, frieze, medallion, screen, wellImage } from '../common/frames.mjs';
import { keyImage, seal, signKeyImage } from '../common/keys.mjs';
import { amber, gold, indigo, lapis, night, red, turquoise, white } from '../common/palette.mjs';
import { at, beads, centred, circle, down, face, faded, image, line, mirrored, path, rect } from '../common/svg.mjs';
import { icon, lettering, sparkle, star } from '../common/symbols.mjs';

const cardPattern = [
    rect(-148, -51.5, 296, 103, { rx: 13, ...beads(faded(gold.lip, 0.5), 1.3, 4) }),
    at(111, -6, [star(35, { fill: faded(white, 0.28) }), star(28, { fill: faded(white, 0.25) })]),
    at(8, 4, medallion(white, 0.4), 0.42),
];

/** The ring's image reaches the card's edge, so it keeps a margin of its own. */
const ring = (...drawing) => centred(105, 105, drawing);

/** A prize stands at the right of its image, clear of the card's title. */
const prize = (width, height, size, drawing) => image(width, height, at(width - size / 2, height / 2, drawing));

const telephone = [
    rect(-17.5, -32.5, 35, 65, { rx: 6.5, ...line(night.black, 2.6), fill: down(lapis.top, turquoise.bottom) }),
    path('M-4 -28.5h8', line(night.black, 2.2)),
    path('M-5 28h10', line(white, 1.2)),
    seal(12, red),
];

const present = [
    rect(-23, -6, 46, 36, { rx: 4, fill: face(lapis) }),
    rect(-23, -6, 46, 6, { fill: lapis.lip }),
    rect(-27, -16, 54, 13, { rx: 3.5, fill: face(lapis) }),
    rect(-5, -16, 10, 46, { fill: face(red) }),
    mirrored(
        0,
        path('M0 -18C-6 -32 -19 -31 -18 -23Q-16 -17 0 -18Z', line(red.bottom, 4)),
        at(-14, 14, sparkle(5, gold.top)),
    ),
    circle(0, -18, 4.5, { fill: face(red) }),
];

export default {
    'background.png': backdropImage(halo(360, gold.bottom), twinkles(), skyline(570)),
    'header.png': barImage(
        60,
        frieze(screen.width, 53),
        at(screen.width / 2, 26, lettering('قرعه‌کشی', 24, face(gold), night.black)),
    ),
    'footer.png': barImage(76, frieze(screen.width, 0)),
    'frame.png': wellImage(240, 52, 16),
    'backButton.png': signKeyImage(44, 40, amber, 'back'),
    'helpButton.png': keyImage(44, 40, lapis, at(0, 1.5, lettering('؟', 27, white, lapis.lip))),

    'rowBackground.png': keyImage(308, 120, gold, cardPattern, { radius: 18 }),
    // The cards use "Fill" as the ring's track, and sweep "Base" over it.
    'progressFillImage.png': ring(
        circle(0, 0, 41, { fill: gold.lip }),
        circle(0, 0, 36, { ...line(night.black, 7), fill: face(indigo) }),
    ),
    'progressBaseImage.png': ring(circle(0, 0, 36, line(face(turquoise), 5.5))),
    'rewardIcon1.png': centred(39, 68, telephone),
    'rewardIcon2.png': prize(94, 67, 56, icon('laptop', 62)),
    'rewardIcon3.png': prize(82, 68, 55, present),
    'rewardIcon4.png': prize(78, 38, 55, at(0, -11, icon('automobile', 60))),
};
