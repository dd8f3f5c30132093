// The mood overlay.
import { archImage, darkRow, ribbonImage, screen } from '../../common/frames.mjs';
import { gold, red } from '../../common/palette.mjs';
import { faded, line, rect } from '../../common/svg.mjs';
import { iconImage } from '../../common/symbols.mjs';

const moods = {
    happy: 'grinning-face-with-smiling-eyes',
    angry: 'pouting-face',
    shy: 'flushed-face',
    cold: 'cold-face',
    amused: 'smiling-face-with-sunglasses',
    sad: 'crying-face',
    motivated: 'star-struck',
    inLove: 'smiling-face-with-heart-eyes',
    quiet: 'shushing-face',
};

const listWell = rect(36, 0.18 * screen.height, 248, 0.46 * screen.height, {
    rx: 10,
    ...line(faded(gold.bottom, 0.4), 0.8),
    fill: darkRow,
});

export default {
    'background.png': archImage({ apex: 0.008, shoulder: 0.105, foot: 0.835 }, listWell),
    'title.png': ribbonImage('حال و هوای من', red),
    ...Object.fromEntries(Object.entries(moods).map(([mood, name]) => [`${mood}.png`, iconImage(name, 30)])),
};
