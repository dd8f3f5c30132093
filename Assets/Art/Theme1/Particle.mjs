// What bursts from the cells of an accepted word.
import { cream, gold, red, turquoise, white } from '../common/palette.mjs';
import { centred, circle, face, faded, glow } from '../common/svg.mjs';
import { sparkle, star } from '../common/symbols.mjs';

const particle = (color, shape) =>
    centred(48, 48, circle(0, 0, 24, { fill: glow(faded(color, 0.5), faded(color, 0)) }), shape);

export default {
    '1.png': particle(gold.top, [star(14, { fill: face(gold) }), sparkle(7, white)]),
    '2.png': particle(turquoise.top, [
        star(13, { fill: face(turquoise) }, { waist: 0.55 }),
        circle(0, 0, 3.5, { fill: white }),
    ]),
    '3.png': particle(gold.top, sparkle(21, cream)),
    '4.png': particle(red.top, [sparkle(18, red.top), sparkle(8, white)]),
};
