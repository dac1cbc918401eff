const LibraryAudio = {
  $Mixer: {
    context: null,
    master: null,
    volume: 1,
    buffers: {},  // by the address of their samples
    playing: [],

    // Only within a gesture. A phone suspends the sound again for a call or a locked screen.
    unlock: function () {
      if (!Mixer.context) {
        Mixer.context = new AudioContext();
        Mixer.master = new GainNode(Mixer.context, {gain: Mixer.volume});
        Mixer.master.connect(Mixer.context.destination);
      }
      if (Mixer.context.state !== 'running') Mixer.context.resume().catch(() => {});
    },

    buffer: function (samples, count, rate) {
      if (!Mixer.buffers[samples]) {
        Mixer.buffers[samples] = new AudioBuffer({length: count, sampleRate: rate});
        Mixer.buffers[samples].copyToChannel(new Float32Array(HEAPU8.buffer, samples, count), 0);
      }
      return Mixer.buffers[samples];
    },
  },

  js_play: function (samples, count, rate, volume, loops, startMs) {
    const start = startMs / 1000;
    const end = count / rate;
    if (!Mixer.context || start >= end) return;

    const buffer = Mixer.buffer(samples, count, rate);
    const source = new AudioBufferSourceNode(Mixer.context, {buffer, loop: loops > 0, loopStart: start, loopEnd: end});
    source.connect(new GainNode(Mixer.context, {gain: volume})).connect(Mixer.master);
    source.onended = () => Mixer.playing = Mixer.playing.filter((other) => other !== source);
    source.start(0, start, (end - start) * (loops + 1));
    Mixer.playing.push(source);
  },

  js_stopSounds: function () {
    for (const source of Mixer.playing.splice(0)) source.stop();
  },

  js_setVolume: function (volume) {
    Mixer.volume = volume;
    if (Mixer.master) Mixer.master.gain.value = volume;
  },
};

autoAddDeps(LibraryAudio, '$Mixer');
mergeInto(LibraryManager.library, LibraryAudio);
