// The friends scene.
import { rowImage } from '../common/frames.mjs';
import { key } from '../common/keys.mjs';
import { gold, green, indigo, red, turquoise, white } from '../common/palette.mjs';
import { at, centred, circle, face, faded, line, path } from '../common/svg.mjs';
import { people, person, sign, tabImages } from '../common/symbols.mjs';

const statusImage = (tone) =>
    centred(17, 17, circle(0, 0, 8.5, { fill: faded(tone.top, 0.25) }), circle(0, 0, 5.6, { fill: face(tone) }));

const actionImage = (tone, name) =>
    centred(17, 17, circle(0, 0, 8.4, { fill: face(tone) }), at(0, -0.2, sign(name, 11, tone)));

const playTogether = [at(10, 0, people(white, '#c9f5cf')), at(-16, 0, sign('play', 15, green))];

export default {
    'rowBackground.png': rowImage(300, 51, 14, face(indigo), faded(gold.bottom, 0.5)),
    'onStatus.png': statusImage(green),
    'offStatus.png': statusImage({ top: '#8d93a8', bottom: '#666c82' }),
    'add.png': actionImage(green, 'plus'),
    'remove.png': actionImage(red, 'minus'),
    'gameWithFriends.png': centred(68, 40, key(66, 38, green, playTogether)),
    'searchButton.png': centred(44, 40, key(43, 38, turquoise, sign('search', 19, turquoise))),
    ...tabImages('friendList', (color) => at(0, 0, people(color, faded(color, 0.6)), 1.05)),
    ...tabImages('addFriends', (color) => [
        at(-3.5, 0, person(color), 1.05),
        path('M5.5 -3h7M9 -6.5v7', line(color, 2.4)),
    ]),
};
