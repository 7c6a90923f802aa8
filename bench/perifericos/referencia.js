// The npm side of bench_perifericos: runs one case N times and prints the
// seconds its loop took (node's start-up and module loading left out).
//   node referencia.js zpl N
//   node referencia.js grf N width height
//   node referencia.js extenso N
//   node referencia.js pesagem N pty
const caso = process.argv[2];
const n = Number(process.argv[3]);

function medir(f) {
  const inicio = process.hrtime.bigint();
  return Promise.resolve(f()).then(() => {
    console.log(Number(process.hrtime.bigint() - inicio) / 1e9);
    process.exit(0);
  });
}

// The label of the C++ side: a text, a Code 128, a QR code and a box.
function etiquetaZpl() {
  const j = require("jszpl");
  return () => {
    let total = 0;
    for (let i = 0; i < n; i++) {
      const l = new j.Label();
      l.printDensity = new j.PrintDensity(j.PrintDensityName["8dpmm"]);
      l.width = 100;
      l.height = 50;
      const t = new j.Text();
      t.text = "ETIQUETA " + i;
      t.fontFamily = new j.FontFamily(j.FontFamilyName.D);
      t.left = 20; t.top = 20; t.fixed = true;
      l.content.push(t);
      const b = new j.Barcode();
      b.type = new j.BarcodeType(j.BarcodeTypeName.Code128);
      b.data = "VERO-" + i;
      b.left = 20; b.top = 80; b.height = 80; b.fixed = true;
      l.content.push(b);
      const q = new j.Barcode();
      q.type = new j.BarcodeType(j.BarcodeTypeName.QRCode);
      q.data = "https://vero.test/etq?id=" + i;
      q.left = 400; q.top = 80; q.fixed = true;
      l.content.push(q);
      const x = new j.Box();
      x.left = 10; x.top = 10; x.width = 700; x.height = 300; x.border = 3; x.fixed = true;
      l.content.push(x);
      total += l.generateZPL().length;
    }
    if (total === 0) throw new Error("empty");
  };
}

// The picture of the C++ side, as RGBA: black where (x / 8 + y) is odd.
function imagemGrf() {
  const zi = require("zpl-image");
  const w = Number(process.argv[4]), h = Number(process.argv[5]);
  const rgba = new Uint8Array(w * h * 4);
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++) {
      const p = (y * w + x) * 4, v = ((x >> 3) + y) & 1 ? 0 : 255;
      rgba[p] = rgba[p + 1] = rgba[p + 2] = v;
      rgba[p + 3] = 255;
    }
  return () => {
    let total = 0;
    for (let i = 0; i < n; i++) total += zi.rgbaToACS(rgba, w, { notrim: true }).acs.length;
    if (total === 0) throw new Error("empty");
  };
}

// The amounts of the C++ side: i * 1234.57 cents, in reais.
function extenso() {
  const e = require("extenso");
  return () => {
    let total = 0;
    for (let i = 0; i < n; i++) total += e(Math.round(i * 123457) / 100, { mode: "currency" }).length;
    if (total === 0) throw new Error("empty");
  };
}

// Weighings on the pseudo-terminal: ENQ, then the frame up to ETX.
function pesagem() {
  const { SerialPort } = require("serialport");
  const porta = new SerialPort({ path: process.argv[4], baudRate: 9600, autoOpen: false });
  return () =>
    new Promise((ok, falha) => {
      porta.open((erro) => {
        if (erro) return falha(erro);
        let feitas = 0, quadro = Buffer.alloc(0), soma = 0;
        const pedir = () => porta.write(Buffer.from([0x05]));
        porta.on("data", (d) => {
          quadro = Buffer.concat([quadro, d]);
          const fim = quadro.indexOf(0x03);
          if (fim < 0) return;
          const texto = quadro.subarray(1, fim).toString("latin1");
          soma += Number(texto.replace(",", "."));
          quadro = quadro.subarray(fim + 1);
          if (++feitas === n) {
            if (!(soma > 0)) return falha(new Error("no weight"));
            porta.close(() => ok());
          } else {
            pedir();
          }
        });
        pedir();
      });
    });
}

const casos = { zpl: etiquetaZpl, grf: imagemGrf, extenso, pesagem };
medir(casos[caso]()).catch((e) => {
  console.error(e);
  process.exit(1);
});
