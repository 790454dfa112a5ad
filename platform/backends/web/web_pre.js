// Before main(): the bundled fonts (files beside the page) are loaded, and the data folder is
// mounted on the browser's database and read back from it, so the first frame already sees the
// save and measures texts with the game's own font.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  addRunDependency('gatolar-fonts');
  var faces = [['DejaVuSans', 'DejaVuSans.ttf', 'normal'], ['DejaVuSans', 'DejaVuSans-Bold.ttf', 'bold']];
  Promise.all(faces.map(function(f) {
    var face = new FontFace(f[0], 'url(Fonts/' + f[1] + ')', {weight: f[2]});
    return face.load().then(function(loaded) { document.fonts.add(loaded); });
  })).catch(function(err) {
    console.error('Gatolar: the fonts could not be loaded: ' + err);
  }).then(function() {
    removeRunDependency('gatolar-fonts');
  });

  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('gatolar-data');
  FS.syncfs(true, function(err) {
    if (err) console.error('Gatolar: the saved data could not be read back: ' + err);
    removeRunDependency('gatolar-data');
  });
});
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function() {
  var status = document.getElementById('gatolar-status');
  if (status) status.remove();
});
