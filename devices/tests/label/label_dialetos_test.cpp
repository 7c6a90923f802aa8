// Every dialect's commands against the texts the printer languages expect,
// written by hand from the languages' references and worked examples.

#include <gtest/gtest.h>

#include <functional>

#include "devices/label/VozuETQ.h"
#include "devices/label/VozuETQZplII.h"
#include "devices/tests/label/LabelTestUtil.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

using O = TVozuETQOrientacao;
using B = TVozuETQBarraExibeCodigo;
using M = TVozuETQModelo;
// Kept apart from the text that follows because a hex escape takes every hex digit after it:
// "\x02f220" in one literal would be read as a single escape. It is a std::string, so the tables
// can join it with +, and it must stay above kCasos, whose initialisers read it as the program
// starts.
const std::string STX = "\x02";

// One row of the expected-text table: the model to select, the call to make on its dialect object
// and the exact text that must come back.
struct Caso {
  // Becomes the last part of the test's name, so it must be unique in its table and hold just
  // ASCII letters, digits or underscores, or gtest rejects the suite.
  const char* Nome;
  M Modelo;
  // Runs after Modelo has been selected. It may change settings on the object before asking for
  // the command, because the test builds a new TVozuETQ for each row and no setting carries over
  // to the next.
  std::function<std::string(TVozuETQClass&)> Gerar;
  // Compared in full, line ends included. A | in it is put there by the lambda to separate the
  // results of several calls and is not part of any command.
  std::string Esperado;
};

// Tenths of a millimetre at 203 dpi, the component's defaults.
const Caso kCasos[] = {
    // PPLA
    {"PplaCabecalho", M::etqPpla, [](TVozuETQClass& d) { return d.ComandosIniciarEtiqueta(); },
     STX + "L\r\n" + STX + "V0\r\n" + STX + "m\r\n" + STX + "Q\r\nH10\r\nD11"},
    {"PplaRodapeAvanco220", M::etqPpla, [](TVozuETQClass& d) { return d.ComandosFinalizarEtiqueta(1, 0); },
     "Q0001\r\nE\r\n" + STX + "f220"},
    {"PplaRodapeAvanco779", M::etqPpla, [](TVozuETQClass& d) { return d.ComandosFinalizarEtiqueta(3, 779); },
     "Q0003\r\nE\r\n" + STX + "f999"},
    {"PplaAvancoDiretoZero", M::etqPpla, [](TVozuETQClass& d) { return d.ComandoAvancarEtiqueta(0); }, ""},
    {"PplaTexto", M::etqPpla,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "2", 1, 1, 100, 50, "ABC"); },
     "121100001000050ABC"},
    {"PplaTextoSemQuebras", M::etqPpla,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "2", 1, 1, 100, 50, "A\r\nB"); },
     "121100001000050AB"},
    {"PplaTextoReversoUmaVez", M::etqPpla,
     [](TVozuETQClass& d) {
       // The reverse switch is remembered between calls, so the order of these three matters. The
       // first text turns it on and carries the A5 line, the second is still reversed and gets no
       // prefix, and the third turns it off with A1. The multiplier 24 also shows how values above
       // 9 fit one character: 10 is A, so 24 is O.
       std::string r = d.ComandoImprimirTexto(O::or90, "12", 24, 0, 0, 0, "X", 0, true) + "|";
       r += d.ComandoImprimirTexto(O::orNormal, "", 1, 1, 0, 0, "Y", 0, true) + "|";
       // The 7 is the subfont, padded to three digits: orientation 1, font 9, multipliers 1 and 1,
       // then 007.
       return r + d.ComandoImprimirTexto(O::orNormal, "9", 1, 1, 0, 0, "Z", 7, false);
     },
     "A5\r\n41O0000" "00000000X|1011000" "00000000Y|A1\r\n" "1911007" "00000000Z"},
    {"PplaUnidadeMilimetros", M::etqPpla,
     [](TVozuETQClass& d) {
       // Positions are converted from the chosen unit: 10 mm down becomes 0100 tenths and 5 mm
       // across becomes 0050. The width 20 and height 3 are expected just as given, padded to 020
       // and 003.
       d.Unidade = TVozuETQUnidade::etqMilimetros;
       return d.ComandoImprimirLinha(10, 5, 20, 3);
     },
     "1X11000" "01000050" "L020003"},
    {"PplaPolegadas", M::etqPpla,
     [](TVozuETQClass& d) {
       // In inches a position counts in hundredths, so 1 becomes 0100, and the unit command
       // changes to n. The last two arguments of the box, 2 and 3, come out in the opposite order,
       // as 003 and then 002.
       d.Unidade = TVozuETQUnidade::etqPolegadas;
       return d.ComandoUnidade() + "|" + d.ComandoImprimirCaixa(1, 0, 10, 20, 2, 3);
     },
     STX + "n|1X11000" "01000000" "B010020003002"},
    {"PplaDots", M::etqPpla,
     [](TVozuETQClass& d) {
       // Dots have to be turned back into tenths of a millimetre here: 80 dots at 203 dpi are 80 /
       // 203 * 254 = 100.1, written as 0100. The image name is reduced to capital letters and
       // digits.
       d.Unidade = TVozuETQUnidade::etqDots;
       return d.ComandoImprimirImagem(0, 80, 0, "logo-1.bmp");
     },
     "1Y01000" "01000000" "LOGO1BMP"},
    {"PplaBarras", M::etqPpla,
     [](TVozuETQClass& d) { return d.ComandoImprimirBarras(O::orNormal, "", 3, 1, 100, 50, "123", 150, B::becNAO); },
     "1a31150" "01000050" "123"},
    {"PplaQRCode", M::etqPpla,
     [](TVozuETQClass& d) { return d.ComandoImprimirQRCode(100, 50, "http://x", 4, 2, 2); },
     "1W1D44000" "01000050" "2,QA,http://x"},
    {"PplaApagarTudo", M::etqPpla, [](TVozuETQClass& d) { return d.ComandoApagarImagem(); }, STX + "qA"},
    {"PplaApagarUma", M::etqPpla, [](TVozuETQClass& d) { return d.ComandoApagarImagem("logo-1.bmp"); },
     STX + "xAGLOGO1BMP\r"},
    {"PplaVelocidadeCodigo", M::etqPpla,
     [](TVozuETQClass& d) {
       // The speed is sent as a letter, 3 giving C after the P.
       d.Velocidade = 3;
       d.PaginaDeCodigo = TVozuETQPaginaCodigo::pce850;
       return d.ComandoVelocidade() + "|" + d.ComandoPaginaDeCodigo();
     },
     "PC|" + STX + "KI<2"},
    // ZPL II
    {"ZplCabecalho", M::etqZPLII, [](TVozuETQClass& d) { return d.ComandosIniciarEtiqueta(); },
     "^XA\r\n^MMT\r\n^MCY\r\n~SD10\r\n^PON"},
    {"ZplTexto", M::etqZPLII,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "0", 20, 20, 50, 100, "ABC"); },
     "^FO80,40^A0N,20,20^FDABC^FS"},
    {"ZplTextoEscapado", M::etqZPLII,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::or90, "", 0, 0, 50, 100, "A^B~\\\t\xE7"); },
     "^FO80,40^AAR,1,1^FH\\^FDA\\5EB\\7E\\5C\\09\\E7^FS"},
    {"ZplLinha", M::etqZPLII, [](TVozuETQClass& d) { return d.ComandoImprimirLinha(50, 100, 500, 3); },
     "^FO80,40^GB400,2,2,B,0^FS"},
    {"ZplCaixa", M::etqZPLII, [](TVozuETQClass& d) { return d.ComandoImprimirCaixa(50, 100, 500, 300, 3, 5, 9); },
     "^FO80,40^GB400,240,4,B,8^FS^FS"},
    {"ZplBarras", M::etqZPLII,
     [](TVozuETQClass& d) { return d.ComandoImprimirBarras(O::orNormal, "C", 3, 2, 50, 100, "123", 100, B::becSIM); },
     "^FO80,40^BY2,,100^BCN,80,Y,N^FD123^FS"},
    {"ZplQRCode", M::etqZPLII, [](TVozuETQClass& d) { return d.ComandoImprimirQRCode(50, 100, "abc", 5, 3, 2); },
     "^FO80,40^BQN,2,5,^FDHA,abc^FS"},
    {"ZplImagem", M::etqZPLII, [](TVozuETQClass& d) { return d.ComandoImprimirImagem(0, 50, 100, "My-Logo"); },
     "^FO80,40^XGR:MYLOGO.GRF,1,1^FS"},
    {"ZplApagarForaDeEtiqueta", M::etqZPLII, [](TVozuETQClass& d) { return d.ComandoApagarImagem(); },
     "^XA^IDR:*.*^FS^XZ"},
    {"ZplConfiguracoes", M::etqZPLII,
     [](TVozuETQClass& d) {
       // Zero still produces a command, padded to two digits as ~SD00, rather than being taken as
       // "not set".
       d.Temperatura = 0;
       // A speed of 1 is raised to 2, the lowest this dialect sends, and gives ^PR2. Too high a
       // speed is treated differently: 13 is refused in kFalhas.
       d.Velocidade = 1;
       d.Origem = TVozuETQOrigem::ogBottom;
       // The back feed command has to come out ahead of ^XA, outside the label, although it is set
       // here after the temperature and speed.
       d.BackFeed = TVozuETQBackFeed::bfOff;
       d.PaginaDeCodigo = TVozuETQPaginaCodigo::pce1252;
       // The feed of 5 adds ^PH after ^XZ; the number itself does not appear in the text.
       return d.ComandosIniciarEtiqueta() + "|" + d.ComandosFinalizarEtiqueta(2, 5);
     },
     "~JSO\r\n^XA\r\n^MMT\r\n^MCY\r\n~SD00\r\n^POI\r\n^PR2\r\n^CI27|^PQ2\r\n^XZ\r\n^PH"},
    // EscLabel
    {"EscLabelCabecalho", M::etqEscLabel, [](TVozuETQClass& d) { return d.ComandosIniciarEtiqueta(); },
     "^XA\r\n^S(CLM,D,W\r\n^MMT\r\n^MCY\r\n^S(CLR,R,200\r\n^S(CLR,P,200\r\n^S(CLR,Z,200\r\n^PON"},
    {"EscLabelTexto", M::etqEscLabel,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "0", 20, 20, 50, 100, "ABC"); },
     "^FO80,40^A0N,20,20^F(C0,0,0,255,D,255,255,255,0,D^FDABC^FS"},
    {"EscLabelDimensoes", M::etqEscLabel,
     [](TVozuETQClass& d) {
       // The dimension goes through the same conversion as the positions: 500 tenths of a
       // millimetre become 400 dots.
       d.Dimensoes.DimensaoP = 500;
       // The highest speed EscLabel accepts; 15 is refused in kFalhas.
       d.Velocidade = 14;
       return d.ComandoDimensoes() + "|" + d.ComandoVelocidade() + "|" + d.ComandoImprimirImagem(1, 50, 100, "a");
     },
     "^S(CLS,P,400|^S(CMP,S,14|^FO80,40^XGR:A.GRF,1,1^FS"},
    // EPL2
    {"Epl2Cabecalho", M::etqEpl2,
     [](TVozuETQClass& d) { return d.ComandosIniciarEtiqueta() + "|" + d.ComandosFinalizarEtiqueta(); },
     "R0,0\r\nO\r\nN\r\nD10\r\nZB|P1"},
    {"Epl2Texto", M::etqEpl2,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "2", 1, 1, 50, 100, "ABC"); },
     "A80,40,0,2,1,1,N,\"ABC\""},
    {"Epl2TextoAspasBarra", M::etqEpl2,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::or270, "", 2, 3, 0, 0, "A\"B\\c\n", 0, true); },
     "A0,0,3,3,2,3,R,\"A\\\"B\\\\c\""},
    {"Epl2Fonte5Maiusculas", M::etqEpl2,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "5", 1, 1, 0, 0, "abc"); },
     "A0,0,0,5,1,1,N,\"ABC\""},
    {"Epl2JaEntreAspas", M::etqEpl2,
     [](TVozuETQClass& d) {
       // Text that already opens and closes with quotes is passed on unchanged, its inner escape
       // included. With an opening quote alone it counts as plain text, so that quote is escaped
       // and a new pair is put around it. Font "0" is sent as 3 in both.
       return d.ComandoImprimirTexto(O::orNormal, "0", 1, 1, 0, 0, "\"ok\\\"\"") + "|" +
              d.ComandoImprimirTexto(O::orNormal, "0", 1, 1, 0, 0, "\"aberto");
     },
     "A0,0,0,3,1,1,N,\"ok\\\"\"|A0,0,0,3,1,1,N,\"\\\"aberto\""},
    {"Epl2Caixa", M::etqEpl2, [](TVozuETQClass& d) { return d.ComandoImprimirCaixa(50, 100, 500, 300, 3, 3); },
     "X80,40,2,480,280"},
    {"Epl2Linha", M::etqEpl2, [](TVozuETQClass& d) { return d.ComandoImprimirLinha(50, 100, 500, 3); },
     "LO80,40,400,2"},
    {"Epl2Barras", M::etqEpl2,
     [](TVozuETQClass& d) { return d.ComandoImprimirBarras(O::orNormal, "1", 3, 1, 50, 100, "12", 100, B::becSIM); },
     "B80,40,0,1,1,3,80,B,\"12\""},
    {"Epl2QRCode", M::etqEpl2, [](TVozuETQClass& d) { return d.ComandoImprimirQRCode(50, 100, "x", 4, 1, 2); },
     "b80,40,Q,m2,s4,eM,iA,\"x\""},
    {"Epl2Imagens", M::etqEpl2,
     [](TVozuETQClass& d) {
       // The name loses its dash and dot, is put in capitals and is cut to eight characters:
       // logo-01.pcx becomes LOGO01PC. Deleting one image sends GK twice, deleting them all sends
       // it once with *, and these lines end in a bare line feed.
       return d.ComandoImprimirImagem(3, 0, 0, "logo-01.pcx") + "|" + d.ComandoApagarImagem("logo") + "|" +
              d.ComandoApagarImagem();
     },
     "GG0,0,\"LOGO01PC\"|GK\"LOGO\"\nGK\"LOGO\"\n|GK\"*\"\n"},
    // TSPL
    {"TsplCabecalho", M::etqTSPL,
     [](TVozuETQClass& d) { return d.ComandosIniciarEtiqueta() + "|" + d.ComandosFinalizarEtiqueta(); },
     "SHIFT 0\r\nSET CUTTER OFF\r\nCLS\r\nDENSITY 10\r\nDIRECTION 1|PRINT 1"},
    {"TsplTexto", M::etqTSPL,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "3", 1, 1, 50, 100, "ABC"); },
     "TEXT 80,40,\"3\",0,1,1,\"ABC\""},
    {"TsplTextoReverso", M::etqTSPL,
     [](TVozuETQClass& d) { return d.ComandoImprimirTexto(O::orNormal, "3", 1, 1, 50, 100, "ABC", 0, true); },
     "TEXT 80,40,\"3\",0,1,1,\"ABC\"\nREVERSE 77,39,79,20"},
    {"TsplAspas", M::etqTSPL,
     [](TVozuETQClass& d) {
       // A bare quote turns into \["], one already written that way is left alone instead of being
       // escaped twice, and the closing line break is dropped. The empty font falls back to "3".
       return d.ComandoImprimirTexto(O::or90, "", 1, 1, 0, 0, "a\"b\\[\"]c\"\r\n");
     },
     "TEXT 0,0,\"3\",90,1,1,\"a\\[\"]b\\[\"]c\\[\"]\""},
    {"TsplCaixa", M::etqTSPL, [](TVozuETQClass& d) { return d.ComandoImprimirCaixa(50, 100, 500, 300, 3, 3); },
     "BOX 80,40,480,280,2"},
    {"TsplLinha", M::etqTSPL, [](TVozuETQClass& d) { return d.ComandoImprimirLinha(50, 100, 500, 3); },
     "BAR 80,40,400,2"},
    {"TsplBarras", M::etqTSPL,
     [](TVozuETQClass& d) { return d.ComandoImprimirBarras(O::orNormal, "128", 4, 2, 50, 100, "123", 100, B::becSIM); },
     "BARCODE 80,40,\"128\",80,1,0,2,4,\"123\""},
    {"TsplQRCode", M::etqTSPL, [](TVozuETQClass& d) { return d.ComandoImprimirQRCode(50, 100, "x", 4, 3, 2); },
     "QRCODE 80,40,H,4,A,0,\"x\""},
    {"TsplImagens", M::etqTSPL,
     [](TVozuETQClass& d) { return d.ComandoImprimirImagem(1, 0, 0, "logo-01.pcx") + "|" + d.ComandoApagarImagem(); },
     "PUTPCX 0,0,\"LOGO01PC\"|KILL F,\"*\"\n"},
    {"TsplConfiguracoes", M::etqTSPL,
     [](TVozuETQClass& d) {
       // 12 is on the list of speeds TSPL allows. The list has gaps, so a value inside the range,
       // such as 7, can still be refused.
       d.Velocidade = 12;
       d.Guilhotina = true;
       d.Origem = TVozuETQOrigem::ogTop;
       // Adds SET BACK ON as the very first line; with the default setting, as in TsplCabecalho,
       // no such line is sent.
       d.BackFeed = TVozuETQBackFeed::bfOn;
       d.PaginaDeCodigo = TVozuETQPaginaCodigo::pce860;
       return d.ComandosIniciarEtiqueta();
     },
     "SET BACK ON\r\nSHIFT 0\r\nSET CUTTER BATCH\r\nCLS\r\nDENSITY 10\r\nDIRECTION 0\r\nSPEED 12\r\nCODEPAGE 860"},
};

class Dialeto : public ::testing::TestWithParam<Caso> {};

// Exact comparison is the point here: a missing line break or a changed order of commands fails
// the row.
TEST_P(Dialeto, GeraOTextoDaLinguagem) {
  TVozuETQ etq;
  etq.SetPorta("");
  // Must come before EtqClass(), since the model decides which dialect's object the row's call
  // reaches.
  etq.SetModelo(GetParam().Modelo);
  EXPECT_EQ(GetParam().Gerar(etq.EtqClass()), GetParam().Esperado);
}

// The name function makes the tests appear as Etiquetas/Dialeto.GeraOTextoDaLinguagem/PplaTexto,
// so one row can be picked with a filter; without it they would be numbered by position.
INSTANTIATE_TEST_SUITE_P(Etiquetas, Dialeto, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.Nome); });

// One row of the refusals: a call that must throw, and the message it must throw with.
struct Falha {
  const char* Nome;
  M Modelo;
  // Returns nothing because the call is expected to throw; settings that provoke the refusal are
  // changed first.
  std::function<void(TVozuETQClass&)> Executar;
  // The whole message, down to its spaces: the speed messages of PPLA and ZPL end in one, and
  // trimming it here would fail the test.
  std::string Mensagem;
};

// Many rows sit one step past a limit: 25 against 24, 256 characters against 255, 780 against 779.
// The feed limit follows from the f command, which adds 220: 779 gives f999, the last value of
// three digits. In PplaVertical both positions are too large, so the row also fixes that the
// vertical one is checked first.
const Falha kFalhas[] = {
    {"BaseTexto", M::etqNenhum, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "0", 1, 1, 0, 0, "x"); },
     "Metodo: ComandoImprimirTexto não implementada em: Não Definida"},
    {"BaseQRCode", M::etqNenhum, [](TVozuETQClass& d) { d.ComandoImprimirQRCode(0, 0, "x", 1, 0, 1); },
     "Metodo: ComandoImprimirQRCode não implementada em: Não Definida"},
    {"PplaMultiplicador25", M::etqPpla, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "0", 25, 1, 0, 0, "x"); },
     "Informe um valor entre 0 e 24"},
    {"PplaFonteA", M::etqPpla, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "A", 1, 1, 0, 0, "x"); },
     "Fonte deve ser de 0 a 9"},
    {"PplaTexto256", M::etqPpla,
     [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "0", 1, 1, 0, 0, std::string(256, 'x')); },
     "Tamanho máximo para o texto 255 caracteres"},
    {"PplaVertical", M::etqPpla, [](TVozuETQClass& d) { d.ComandoImprimirLinha(10000, 10000, 1, 1); },
     "Vertical deve ser de 0 a 9999"},
    {"PplaTipoZ", M::etqPpla, [](TVozuETQClass& d) { d.ComandoImprimirBarras(O::orNormal, "Z", 1, 1, 0, 0, "1", 1); },
     "Tipo Cod.Barras deve ser de \"A\" a \"T\""},
    {"PplaAvanco780", M::etqPpla, [](TVozuETQClass& d) { d.ComandosFinalizarEtiqueta(1, 780); },
     "Avanço de Etiquetas deve ser de 0 a 779"},
    {"PplaCopias", M::etqPpla, [](TVozuETQClass& d) { d.ComandoCopias(10000); }, "NumCopias deve ser de 1 a 9999"},
    {"PplaVelocidade5", M::etqPpla, [](TVozuETQClass& d) { d.Velocidade = 5; d.ComandoVelocidade(); },
     "Velocidade deve ser de 1 a 4 "},
    {"ZplVerticalNegativa", M::etqZPLII, [](TVozuETQClass& d) { d.ComandoImprimirLinha(-1, 0, 1, 1); },
     "Vertical deve estar entre 0 e 32000"},
    {"ZplFonteMinuscula", M::etqZPLII, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "abc", 1, 1, 0, 0, "x"); },
     "Fonte deve \"0\" a \"9\" e \"A\" a \"Z\""},
    {"ZplVelocidade13", M::etqZPLII, [](TVozuETQClass& d) { d.Velocidade = 13; d.ComandoVelocidade(); },
     "Velocidade deve ser de 2 a 12 "},
    {"ZplFormatoJpg", M::etqZPLII,
     [](TVozuETQClass& d) { std::string n = "logo.jpg"; d.ComandoCarregarImagem("x", n, false, ""); },
     "Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"},
    {"ZplBmp24Bits", M::etqZPLII,
     [](TVozuETQClass& d) {
       std::string n = "logo.bmp";
       // The name ends in .bmp, so the format check that stops logo.jpg is passed and the refusal
       // has to come from the image's contents.
       d.ComandoCarregarImagem(test::MonoBMP(8, {"\xFF"}, 24), n, false, "");
     },
     "Imagem não é BMP Monocromática"},
    {"EscLabelVelocidade15", M::etqEscLabel, [](TVozuETQClass& d) { d.Velocidade = 15; d.ComandoVelocidade(); },
     "Velocidade deve ser de 1 a 14"},
    {"EscLabelNaoPng", M::etqEscLabel,
     [](TVozuETQClass& d) { std::string n = "a.png"; d.ComandoCarregarImagem("GIF89a", n, false, ""); },
     "Imagem não é PNG"},
    {"Epl2Fonte6", M::etqEpl2, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "6", 1, 1, 0, 0, "x"); },
     "Fonte deve ser de \"0\" a \"5\""},
    {"Epl2Code39Fina1", M::etqEpl2, [](TVozuETQClass& d) { d.ComandoImprimirBarras(O::orNormal, "3", 3, 1, 0, 0, "1", 1); },
     "Barra Fina para o Cod.Barras 3 deve ser de 2 a 4"},
    {"Epl2FinaMaiorQueLarga", M::etqEpl2, [](TVozuETQClass& d) { d.ComandoImprimirBarras(O::orNormal, "1", 2, 3, 0, 0, "1", 1); },
     "Barra Fina deve ser inferior ou Igual a Barra Larga"},
    {"Epl2Velocidade7", M::etqEpl2, [](TVozuETQClass& d) { d.Velocidade = 7; d.ComandoVelocidade(); },
     "Velocidade deve ser de 0 a 6"},
    {"Epl2Bmp", M::etqEpl2,
     [](TVozuETQClass& d) { std::string n = "a"; d.ComandoCarregarImagem(test::MonoBMP(8, {"\xFF"}), n, false, "BMP"); },
     "Imagem não é PCX Monocromática"},
    {"TsplVelocidade7", M::etqTSPL, [](TVozuETQClass& d) { d.Velocidade = 7; d.ComandoVelocidade(); },
     "Velocidade inválida. Valores permitidos: 1,2,3,4,5,6,8,10,12"},
    {"TsplFonte9", M::etqTSPL, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "9", 1, 1, 0, 0, "x"); },
     "Fonte deve ser de \"0\" a \"8\""},
    {"TsplCode93Fina1", M::etqTSPL, [](TVozuETQClass& d) { d.ComandoImprimirBarras(O::orNormal, "93", 3, 1, 0, 0, "1", 1); },
     "Barra Fina para o Cod.Barras 93 deve ser de 2 a 4"},
    {"TsplMultiplicador11", M::etqTSPL, [](TVozuETQClass& d) { d.ComandoImprimirTexto(O::orNormal, "1", 11, 1, 0, 0, "x"); },
     "Multiplicador deve ser de 1 a 10"},
};

// Separate from Dialeto because a gtest fixture has a single parameter type, and here it is Falha.
class DialetoFalha : public ::testing::TestWithParam<Falha> {};

TEST_P(DialetoFalha, RecusaComAMensagem) {
  TVozuETQ etq;
  etq.SetPorta("");
  etq.SetModelo(GetParam().Modelo);
  try {
    GetParam().Executar(etq.EtqClass());
    // FAIL records the failure and returns from the test, so a call that does not throw cannot
    // pass unnoticed. An exception of another type is not caught below and is reported by gtest as
    // a failure.
    FAIL() << "sem falha";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().Mensagem);
  }
}

INSTANTIATE_TEST_SUITE_P(Etiquetas, DialetoFalha, ::testing::ValuesIn(kFalhas),
                         [](const auto& info) { return std::string(info.param.Nome); });

// Works on the object a new TVozuETQ starts with, whose unit is tenths of a millimetre; no model
// is selected.
TEST(Unidades, ConversaoParaDots) {
  TVozuETQ etq;
  TVozuETQClass& d = etq.EtqClass();
  // The expected dots are de / 254 * dpi, rounded to the nearest: 100 at 203 dpi is 79.9 and must
  // give 80, which cutting off the fraction would miss, while 250 at 300 dpi is 295.3 and gives
  // 295.
  const struct {
    TVozuETQDPI dpi;
    int32_t de, para;
  } casos[] = {{TVozuETQDPI::dpi203, 100, 80}, {TVozuETQDPI::dpi203, 250, 200}, {TVozuETQDPI::dpi203, 25, 20},
               {TVozuETQDPI::dpi300, 250, 295}, {TVozuETQDPI::dpi600, 25, 59}};
  for (const auto& c : casos) {
    d.DPI = c.dpi;
    // On failure just the input is added to the message, and 250 and 25 each occur at two
    // resolutions, so the expected value tells which row it was.
    EXPECT_EQ(d.ConverterUnidade(TVozuETQUnidade::etqDots, c.de), c.para) << c.de;
  }
  // Source and target unit are the same, so the value comes back untouched, even a negative one
  // and with the DPI left at 600 by the loop.
  EXPECT_EQ(d.ConverterUnidade(TVozuETQUnidade::etqDecimoDeMilimetros, -7), -7);
  // Levels 0 to 3 stand for L, M, Q and H; the QR code rows of kCasos use 1, 2 and 3.
  EXPECT_EQ(d.ConverterQRCodeErrorLevel(0), "L");
  // A level outside that range falls back to L instead of throwing.
  EXPECT_EQ(d.ConverterQRCodeErrorLevel(7), "L");
}

}  // namespace
}  // namespace vero::devices
