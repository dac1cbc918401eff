// Where storage is forbidden, even naming `localStorage` throws. The browser stores one item at a time, so the
// records of a batch are first written together as one item, the journal, which the next start completes if
// the page was closed halfway.
mergeInto(LibraryManager.library, {
  $Records: {
    journal: 'verbolina/batch',
    batch: [],
    // What a journal left by an earlier page holds, while the store cannot take it.
    unfinished: {},
    // Whether another tab has written a record since the app last asked.
    changedElsewhere: false,

    finish: function (entries) {
      if (entries.length > 1) localStorage.setItem(Records.journal, JSON.stringify(entries));
      entries.forEach(function (entry) {
        localStorage.setItem(entry[0], entry[1]);
      });
      localStorage.removeItem(Records.journal);
      Records.unfinished = {};
    },

    // Of what a journal holds, the records of this app whose texts read as records: a damaged or foreign one
    // overwrites neither another app's item nor a record that reads.
    trusted: function (journal) {
      let entries;
      try {
        entries = JSON.parse(journal);
      } catch (mangled) {
        return [];
      }
      if (!Array.isArray(entries)) return [];
      return entries.filter(function (entry) {
        return Array.isArray(entry) && entry.length === 2 && typeof entry[0] === 'string' &&
            entry[0].startsWith('verbolina/') && entry[0] !== Records.journal && Records.readsAsRecord(entry[1]);
      });
    },

    readsAsRecord: function (text) {
      if (typeof text !== 'string') return false;
      try {
        const record = JSON.parse(text);
        return record !== null && typeof record === 'object' && !Array.isArray(record);
      } catch (mangled) {
        return false;
      }
    },
  },

  js_readRecord__deps: ['$Inbox', '$Records'],
  js_readRecord: function (key) {
    try {
      const name = UTF8ToString(key);
      const text = name in Records.unfinished ? Records.unfinished[name] : localStorage.getItem(name);
      if (text !== null) Inbox.putText(text);
      return text !== null;
    } catch (forbidden) {
      return false;
    }
  },

  js_addRecord__deps: ['$Records'],
  js_addRecord: function (key, text) {
    Records.batch.push([UTF8ToString(key), UTF8ToString(text)]);
  },

  js_storeRecords__deps: ['$Records'],
  js_storeRecords: function () {
    const entries = Records.batch;
    Records.batch = [];
    const named = {};
    entries.forEach(function (entry) {
      named[entry[0]] = true;
    });
    Object.keys(Records.unfinished).forEach(function (key) {
      if (!named[key]) entries.unshift([key, Records.unfinished[key]]);
    });
    try {
      Records.finish(entries);
      return true;
    } catch (fullOrForbidden) {
      return false;
    }
  },

  js_changedElsewhere__deps: ['$Records'],
  js_changedElsewhere: function () {
    const changed = Records.changedElsewhere;
    Records.changedElsewhere = false;
    return changed;
  },

  js_finishJournal__deps: ['$Records', '$Loop'],
  js_finishJournal: function () {
    // The browser tells every other tab of a write, never the tab that wrote. An event of the app's own then
    // shows what the other tab earned.
    addEventListener('storage', function (change) {
      if (change.key !== null && !change.key.startsWith('verbolina/')) return;
      Records.changedElsewhere = true;
      Loop.deliver(function () {});
    });
    try {
      const left = localStorage.getItem(Records.journal);
      if (left === null) return;
      const entries = Records.trusted(left);
      entries.forEach(function (entry) {
        Records.unfinished[entry[0]] = entry[1];
      });
      Records.finish(entries);
    } catch (fullOrForbidden) {
      // What the journal holds is read from memory meanwhile, and stored with the next batch.
    }
  },
});
