// The board's letter cells, one look for each state.
import { key } from '../common/keys.mjs';
import { amber, opponents, red, slate, turquoise, white } from '../common/palette.mjs';
import { centred, faded } from '../common/svg.mjs';
import { star } from '../common/symbols.mjs';

/** Owned cells carry a faint star, so that they stand out by more than their colour. */
const owned = star(19, { fill: faded(white, 0.14) });

const cell = (tone, emblem = []) => centred(50, 50, key(50, 50, tone, emblem, { radius: 10 }));

export default {
    'normal.png': cell(slate),
    'touched.png': cell(amber),
    'correct.png': cell(turquoise, owned),
    'wrong.png': cell(red),
    ...Object.fromEntries(opponents.map((tone, index) => [`player${index + 1}.png`, cell(tone)])),
};
