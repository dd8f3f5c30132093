// What several screens share.
import { backdropImage, skyline } from '../common/backdrops.mjs';
import { barImage, edging, screen } from '../common/frames.mjs';
import { key, keyImage, seal, signKeyImage } from '../common/keys.mjs';
import { amber, cream, gold, green, lapis, night, red, slate, turquoise, white } from '../common/palette.mjs';
import { at, centred, circle, down, face, faded, image, line, rect } from '../common/svg.mjs';
import { coin, icon, sign, sparkle, star } from '../common/symbols.mjs';

/** Three frames of track and three of fill. They are shown at less than half their height, hence the flat ends. */
const progressSheet = image(
    384,
    64,
    rect(8, 9, 176, 46, { rx: 10, ry: 23, fill: face(gold) }),
    rect(9.2, 12, 173.6, 40, { rx: 8.8, ry: 20, fill: down(night.black, night.shade) }),
    rect(203.5, 17, 169, 30, { rx: 6.6, ry: 15, fill: face(turquoise) }),
    rect(208, 21, 160, 7, { rx: 2, ry: 3.5, fill: faded(white, 0.35) }),
);

/** The selected tab is a dark niche in the gold bar; each piece shows a third of it. */
function selectedTab(piece) {
    const niche = rect(4, 4, 112, 49, { rx: 12, ...line(gold.lip, 1.4), fill: down(night.deep, night.ground) });
    return image(40, 56, at(-40 * piece, 0, niche));
}

const checkBox = rect(-11, -11, 22, 22, { rx: 6, ...line(gold.bottom, 1.4), fill: night.black });

export default {
    'background.png': backdropImage(),
    'tabbarBackground.png': backdropImage(skyline(655)),
    'header.png': barImage(50, edging(48.4)),
    'tabBarBack.png': barImage(
        56,
        rect(0, 0, screen.width, 56, { fill: face(gold) }),
        rect(0, 0, screen.width, 1.2, { fill: cream }),
    ),
    'tabBarSelL.png': selectedTab(0),
    'tabBarSelM.png': selectedTab(1),
    'tabBarSelR.png': selectedTab(2),

    'backButton.png': centred(85, 50, key(82, 47, amber, sign('back', 24, amber))),
    'orangeButton.png': keyImage(110, 44, amber),
    'greenButton.png': keyImage(110, 44, green),
    'gift.png': centred(40, 40, key(39, 38, lapis, icon('wrapped-gift', 27))),
    'greenConfirmButton.png': centred(46, 46, seal(23, green, sign('check', 18, green))),

    'Coin.png': centred(30, 30, coin(30)),
    'xp.png': centred(16, 16, star(8, { fill: face(turquoise) }), sparkle(4.8, white)),
    'badge.png': centred(20, 20, circle(0, 0, 9.2, { ...line(white, 1.3), fill: face(red) })),
    'DefaultBullet.png': centred(11, 11, circle(0, 0, 4, { fill: slate.top })),
    'ActiveBullet.png': centred(11, 11, star(5.5, { fill: face(gold) }), circle(0, 0, 4.6, { fill: face(gold) })),
    'check_sign_off.png': centred(25, 25, checkBox),
    'check_sign.png': signKeyImage(25, 25, green, 'check'),

    'progressBarImages.png': progressSheet,
    // The task rows use "Fill" as the ring's track, and sweep "Base" over it.
    'circularProgressFill.png': centred(44, 44, circle(0, 0, 18.5, { ...line(slate.bottom, 5), fill: night.deep })),
    'circularProgressBase.png': centred(44, 44, circle(0, 0, 18.5, line(face(turquoise), 5))),
};
