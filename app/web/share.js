// SHARE in the page: the picture the game wrote into its own file system goes to the system's
// share sheet where the browser shares files, else it is downloaded. Whether the share sheet
// was offered is returned to the game at once; the file is then removed from the page's files.
Module.tumbrelixShare = function (path, name) {
  var bytes = FS.readFile(path);
  FS.unlink(path);
  var type = {type: 'image/png'};
  var file = typeof File === 'function' ? new File([bytes], name, type) : null;
  if (file && navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
    navigator.share({files: [file], title: 'Tumbrelix'}).catch(function (error) {
      console.log('the picture was not shared: ' + (error && error.name));
    });
    return true;
  }
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], type));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  return false;
};
