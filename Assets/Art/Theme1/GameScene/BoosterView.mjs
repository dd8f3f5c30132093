// The booster buttons, named as the server names the boosters.
import { keyImage } from '../../common/keys.mjs';
import { gold, lapis, night, white } from '../../common/palette.mjs';
import { at, circle } from '../../common/svg.mjs';
import { icon, lettering, sign, spinnerImage } from '../../common/symbols.mjs';

const double = [at(-9, 1.5, sign('cross', 14, lapis)), at(9, 2, lettering('۲', 34, gold.top, lapis.lip))];

export default {
    'boostScore.png': keyImage(74, 44, lapis, double),
    'boostHint.png': keyImage(74, 44, lapis, icon('light-bulb', 30)),
    // It turns over the key's emblem.
    'waitingIndicator.png': spinnerImage(44, white, circle(0, 0, 22, { fill: night.deep })),
};
