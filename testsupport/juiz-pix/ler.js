// Parses each line of the file named by the argument as a BR Code with
// pix-utils (which also checks the CRC) and prints one JSON line per code:
// the fields it read, or {"error": message}.
const { parsePix, hasError } = require('pix-utils');
const fs = require('fs');

const linhas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
for (const codigo of linhas) {
  const pix = parsePix(codigo);
  if (hasError(pix)) {
    console.log(JSON.stringify({ error: pix.message }));
    continue;
  }
  const { type, merchantName, merchantCity, url, merchantCategoryCode, transactionCurrency, countryCode } = pix;
  console.log(JSON.stringify({ type, merchantName, merchantCity, url, merchantCategoryCode, transactionCurrency, countryCode }));
}
