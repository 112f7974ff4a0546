// The page's words, from the same files as the television's, in the phone's own language.

const LANGUAGES = ['de', 'en', 'es', 'fr', 'it', 'pt'];
const RETRY_MS = 1000;

let terms = new Map();

export async function loadTexts(preferredTags) {
    const language = preferredTags.map((tag) => tag.slice(0, 2)).find((code) => LANGUAGES.includes(code)) ?? 'en';
    document.documentElement.lang = language;
    for (;;) {
        try {
            const response = await fetch(`/texts/${language}.json`);
            terms = new Map(Object.entries(await response.json()));
            return;
        } catch {
            await new Promise((resolve) => setTimeout(resolve, RETRY_MS));
        }
    }
}

/** The term's text with each {PARAMETER} filled in. An unknown term shows as itself, to be noticed. */
export function text(term, parameters = {}) {
    return (terms.get(term) ?? term).replace(/\{(\w+)\}/g, (placeholder, name) => parameters[name] ?? placeholder);
}
