// The waiting room.
import { backdropImage, halo, skyline, twinkles } from '../common/backdrops.mjs';
import { ribbonImage, wellImage } from '../common/frames.mjs';
import { keyImage } from '../common/keys.mjs';
import { gold, indigo, night, red, white } from '../common/palette.mjs';
import { faded } from '../common/svg.mjs';
import { spinnerImage, star } from '../common/symbols.mjs';

const place = (tone, starColor) => keyImage(72, 72, tone, star(28, { fill: starColor }), { radius: 16 });

export default {
    'background.png': backdropImage(halo(360), twinkles(), skyline(620)),
    'title.png': ribbonImage('اتاق انتظار', red),
    'nameIndicator.png': wellImage(84, 26),
    'PlayerIndicator.png': place(gold, faded(white, 0.55)),
    'PlayerIndicatorDisabled.png': place(indigo, faded(night.black, 0.5)),
    'waitingIndicator.png': spinnerImage(50, gold.top),
};
