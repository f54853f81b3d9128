// web/pseudo_code_panel.js with node alone: the lines of an algorithm's pseudo-code in the
// page's language, one item each, the line asked for picked out and only that one, the list
// kept while the text stays and made anew for another. The section and the list are plain
// records of what the panel does to them.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {installPageTexts, pluralForm} from './fake_page_texts.mjs';

installPageTexts();
const {useLanguage} = await import('../../web/language.js');
useLanguage('en', pluralForm);
const {PseudoCodePanel} = await import('../../web/pseudo_code_panel.js');

// An item of the list as the panel handles it: its text, its classes and attributes.
class FakeItem {
  constructor() {
    this.textContent = '';
    this.classes = new Set();
    this.attributes = {};
    this.classList = {
      toggle: (name, on) => (on ? this.classes.add(name) : this.classes.delete(name)),
    };
  }

  setAttribute(name, value) {
    this.attributes[name] = value;
  }

  removeAttribute(name) {
    delete this.attributes[name];
  }
}

class FakeList {
  constructor() {
    this.children = [];
    this.made = 0;  // how many times the items were made anew
    this.ownerDocument = {createElement: (tag) => (assert.equal(tag, 'li'), new FakeItem())};
  }

  replaceChildren(...items) {
    this.children = items;
    this.made += 1;
  }
}

function newPanel() {
  const section = {hidden: true};
  const list = new FakeList();
  return {section, list, panel: new PseudoCodePanel(section, list)};
}

// Which items are picked out: by class, and as the current step for a screen reader.
const picked = (list) => list.children.flatMap((item, i) => (item.classes.has('picked') ? [i] : []));
const current = (list) => list.children.flatMap((item, i) =>
  (item.attributes['aria-current'] === 'step' ? [i] : []));

describe('the pseudo-code panel', () => {
  it('shows the lines of the text in the page\'s language, an item each', () => {
    const {list, panel} = newPanel();
    panel.show('IDS_PSEUDO_CODE_LEE', -1);
    assert.deepEqual(list.children.map((item) => item.textContent),
                     ['front ← {end}', 'while the front is not empty:', '    label the neighbours']);
    assert.deepEqual(picked(list), []);
    assert.deepEqual(current(list), []);
  });

  it('picks out the line asked for and no other, as the steps go', () => {
    const {list, panel} = newPanel();
    for (const line of [0, 2, 1, -1, 2]) {
      panel.show('IDS_PSEUDO_CODE_LEE', line);
      assert.deepEqual(picked(list), line < 0 ? [] : [line], `line ${line}`);
      assert.deepEqual(current(list), line < 0 ? [] : [line], `line ${line}`);
    }
    assert.equal(list.made, 1);
  });

  it('makes the list anew for another text', () => {
    const {list, panel} = newPanel();
    panel.show('IDS_PSEUDO_CODE_LEE', 2);
    panel.show('IDS_PSEUDO_CODE_AKERS', 1);
    assert.equal(list.made, 2);
    assert.deepEqual(list.children.map((item) => item.textContent),
                     ['коды 1, 1, 2, 2', 'обратный ход']);
    assert.deepEqual(picked(list), [1]);
  });

  it('starts hidden and shows as its switch says', () => {
    const {section, panel} = newPanel();
    assert.equal(panel.shown, false);
    panel.shown = true;
    assert.equal(section.hidden, false);
    panel.shown = false;
    assert.equal(section.hidden, true);
  });
});
