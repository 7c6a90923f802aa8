// The sale receipt of bench_sat_extrato built with escpos-buffer: the same
// lines, styles and QR code, N times into memory. Prints the nanoseconds
// one receipt took on average.
const { Printer, InMemory, Style, Align, Cut } = require('escpos-buffer');

const linhas = [
  ['TANCA', Style.Bold, Align.Center],
  ['TANCA INFORMATICA EIRELI', 0, Align.Center],
  ['RUA ENGENHEIRO JORGE OLIVA, 73 VILA MASCOTE SAO PAULO-SP', 0, Align.Center],
  ['04362-060', 0, Align.Center],
  ['CNPJ:08.723.218/0001-86 IE:149626224113 IM:123123', 0, Align.Center],
  ['EXTRATO No. 000021 do CUPOM FISCAL ELETRÔNICO - SAT', Style.Bold, Align.Center],
  ['-'.repeat(64), 0, Align.Left],
  ['CPF/CNPJ do Consumidor: CONSUMIDOR NÃO IDENTIFICADO', 0, Align.Left],
  ['-'.repeat(64), 0, Align.Left],
  ['#   COD   DESC   QTD   UN   VL UN R$   (VL TR R$)*    VL ITEM R$', 0, Align.Left],
  ['-'.repeat(64), 0, Align.Left],
  ['001 7894321722016 TODDYNHO 200 ML               1 UN X 2,00 2,00', 0, Align.Left],
  ['002 P2 GASOLINA COMUM                 1,50 L X 5,499 (1,10) 8,25', 0, Align.Left],
  ['desconto sobre item                                        -0,25', 0, Align.Left],
  [' ', 0, Align.Left],
  ['Total Bruto de Itens                                       10,25', 0, Align.Left],
  ['Total de descontos/acréscimos sobre item                   -0,25', 0, Align.Left],
  ['TOTAL R$           10,00', Style.DoubleWidth, Align.Left],
  ['Dinheiro                                   20,00', 0, Align.Left],
  ['Troco R$                                   10,00', 0, Align.Left],
  ['xCampo1-xTexto1', 0, Align.Left],
  ['OBSERVAÇÕES DO CONTRIBUINTE', 0, Align.Left],
  ['Obrigado', 0, Align.Left],
  ['Volte sempre', 0, Align.Left],
  ['*Valor aproximado dos tributos do item', 0, Align.Left],
  ['Valor aproximado dos tributos deste cupom R$         1,10', 0, Align.Left],
  ['(conforme Lei Fed. 12.741/2012)', 0, Align.Left],
  ['-'.repeat(48), 0, Align.Left],
  ['SAT No. 900.004.019', Style.Bold, Align.Center],
  ['18/07/2015 - 15:44:23', 0, Align.Center],
  ['3515 0708 7232 1800 0186 5990 0004 0190 0002 1513 3408', 0, Align.Center],
];
const qrcode = '35150708723218000186599000040190000215133408|20150718154423|10.00||QRSIG==';

async function recibo() {
  const conexao = new InMemory();
  const p = await Printer.CONNECT('TM-T20', conexao);
  await p.setColumns(48);
  for (const [texto, estilo, alinhamento] of linhas) await p.writeln(texto, estilo, alinhamento);
  await p.qrcode(qrcode);
  await p.writeln('Consulte o QR Code pelo aplicativo  "De olho na nota", ', 0, Align.Center);
  await p.writeln('disponível na AppStore (Apple) e PlayStore (Android)', 0, Align.Center);
  await p.cutter(Cut.Full);
  return conexao.buffer().length;
}

(async () => {
  const n = Number(process.argv[2] || 1000);
  await recibo();  // warm-up
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < n; ++i) await recibo();
  console.log(String((process.hrtime.bigint() - inicio) / BigInt(n)));
})();
