// SDL sizes the canvas by the density emscripten reports, and asks nowhere else. Beyond two
// device pixels per CSS pixel a phone's canvas (1170x2532 at three) costs more than twice the
// pixels a frame to fill and composite, for detail finer than an eye makes out at a phone's
// distance (about 300 per inch, which two already give); the backdrop and panels hold no finer
// detail (the backdrop is 540 pixels wide), and text is drawn at the canvas's own size, so it
// stays crisp.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Math.min((typeof devicePixelRatio == 'number' && devicePixelRatio) || 1, 2);
  }
});
