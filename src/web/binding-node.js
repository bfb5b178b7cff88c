// Under Node (the binding's tests), the module's loader reaches for require
// and __dirname, which an ES module does not have; the browser needs neither.
const mirvexInNode = typeof process == 'object' && typeof process.versions == 'object' &&
  typeof process.versions.node == 'string';
const require = mirvexInNode ? (await import('module')).createRequire(import.meta.url) : undefined;
const __dirname = mirvexInNode ? decodeURIComponent(new URL('.', import.meta.url).pathname) : '';
