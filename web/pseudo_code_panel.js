// The pseudo-code panel (the window's View > Pseudo-code): the lines of the pseudo-code of the
// algorithm in force, as the string table has them in the page's language, one item of the
// list each, and the line of the step shown picked out (class "picked", aria-current), as the
// core says which (WebMap's pseudoCodeLine). The section starts hidden; its switch shows it.
import {lines} from './language.js';

export class PseudoCodePanel {
  constructor(section, list) {
    this.section = section;
    this.list = list;
    this.textId = '';
  }

  // Shows the text's lines (the list is made anew only for another text) with line picked out;
  // -1 picks out none.
  show(textId, picked) {
    if (textId !== this.textId) {
      this.textId = textId;
      const document = this.list.ownerDocument;
      this.list.replaceChildren(...lines(textId).map((line) => {
        const item = document.createElement('li');
        item.textContent = line;
        return item;
      }));
    }
    Array.from(this.list.children).forEach((item, i) => {
      item.classList.toggle('picked', i === picked);
      if (i === picked) {
        item.setAttribute('aria-current', 'step');
      } else {
        item.removeAttribute('aria-current');
      }
    });
  }

  get shown() {
    return !this.section.hidden;
  }

  set shown(on) {
    this.section.hidden = !on;
  }
}
