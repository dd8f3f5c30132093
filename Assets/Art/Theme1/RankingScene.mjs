// The rankings scene.
import { headingRowImage, rowImage } from '../common/frames.mjs';
import { gold, indigo, night } from '../common/palette.mjs';
import { at, centred, face, group, line, path, rect } from '../common/svg.mjs';
import { lettering, star, tabImages } from '../common/symbols.mjs';

const podium = (fill) => [
    group({ fill }, rect(-13, 2, 8, 9, { rx: 1.2 }), rect(-4, -2, 8, 13, { rx: 1.2 }), rect(5, 5, 8, 6, { rx: 1.2 })),
    at(0, -8, star(5.4, { fill }, { points: 5, waist: 0.48 })),
];

const ticket = (color) => [
    path('M-12 -8H12v5a3 3 0 0 0 0 6v5H-12v-5a3 3 0 0 0 0 -6Z', line(color, 2)),
    star(5.4, { fill: color }, { points: 5, waist: 0.48 }),
];

export default {
    'title.png': centred(130, 44, lettering('رتبه‌بندی', 24, face(gold), night.black)),
    'categoryBackground.png': headingRowImage(300),
    'rowBackground.png': rowImage(300, 30, 7, face(indigo)),
    ...tabImages('totalRank', podium),
    ...tabImages('lotteryRank', ticket),
};
