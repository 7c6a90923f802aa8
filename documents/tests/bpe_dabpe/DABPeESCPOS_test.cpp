/*
 * Prints a full bus ticket and a cancellation event on a printer whose sends are recorded, then
 * compares what was sent with receipts written out by hand. The fixture fills a ticket, gives it
 * to a test component and links that component and the printer to the receipt; each test adjusts
 * them, prints, and reads the recorded sends back as lines. Tests that compare text must call
 * SoTags before printing, while the QR code test leaves translation on and examines the bytes. The
 * remaining tests cover refusals, the order in which they are reported, and the links kept between
 * receipt and component.
 */
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/tests/posprinter/EnviosGravados.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/tests/bpe_dabpe/ComponenteDABPeDeTeste.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::bpe::dabpe {
namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using vero::rtl::Currency;

const char* kChave = "31240512345678000195630010000001231000012345";
// The same 44 digits in eleven groups of four, as the receipt prints them. Both constants must
// change together.
const char* kChaveFormatada = "3124 0512 3456 7800 0195 6300 1000 0001 2310 0001 2345";
// What ObterURLQRCode gives for this ticket: the key without its "BPe" prefix, and tpAmb=1 because
// the ticket is a production one.
const char* kURLQR = "https://bpe.exemplo.test/qrcode?chBPe=31240512345678000195630010000001231000012345&tpAmb=1";

Currency C(double v) { return Currency::FromDouble(v); }

// A BP-e component as the receipt sees it.
class ComponenteTeste : public ComponenteDABPeDeTeste {
 public:
  // The address carries both arguments, so a wrong state or environment passed by the receipt
  // shows in the printed line. State 31 in production gives "/consulta/31/p".
  std::string ObterURLConsulta(int ACUF, TVozuTipoAmbiente AAmb) override {
    return "https://bpe.exemplo.test/consulta/" + std::to_string(ACUF) +
           (AAmb == TVozuTipoAmbiente::taProducao ? "/p" : "/h");
  }
  std::string ObterURLQRCode(const TBPe& ABPe) override {
    return "https://bpe.exemplo.test/qrcode?chBPe=" + ExtrairChaveAcesso(ABPe.infBPe.Id) +
           (ABPe.ide.tpAmb == TVozuTipoAmbiente::taProducao ? "&tpAmb=1" : "&tpAmb=2");
  }
};

// An authorised ticket of two legs, three components, a discount, two
// payments with change and an identified passenger.
void PreencherBilhete(TBPe& b) {
  b.infBPe.Id = std::string("BPe") + kChave;
  b.ide.cUF = 31;
  b.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  b.ide.serie = 1;
  b.ide.nBP = 123;
  b.ide.dhEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  b.ide.UFIni = "MG";
  b.ide.UFFim = "SP";
  b.emit.CNPJ = "12345678000195";
  b.emit.IE = "ISENTO";
  b.emit.xNome = "VIACAO EXEMPLO LTDA";
  // The issuer's heading is expected to show xNome; this shorter name has no line of its own in
  // the receipt.
  b.emit.xFant = "EXEMPLO";
  b.emit.enderEmit.xLgr = "AV C";
  b.emit.enderEmit.nro = "100";
  // Only the issuer has a complement. The agency's address has none, and its line keeps the
  // separators from both sides of the gap, hence the four spaces in "RUA B, 20    CENTRO".
  b.emit.enderEmit.xCpl = "SALA 2";
  b.emit.enderEmit.xBairro = "FUNCIONARIOS";
  b.emit.enderEmit.xMun = "BELO HORIZONTE";
  b.emit.enderEmit.UF = "MG";
  // Printed after the passenger's name on the same line, which makes that line long enough to wrap
  // at both widths tested.
  b.comp.xNome = "EMPRESA COMPRADORA";
  b.agencia.xNome = "AGENCIA CENTRAL";
  b.agencia.CNPJ = "11222333000181";
  b.agencia.enderAgencia.xLgr = "RUA B";
  b.agencia.enderAgencia.nro = "20";
  b.agencia.enderAgencia.xBairro = "CENTRO";
  b.agencia.enderAgencia.xMun = "BELO HORIZONTE";
  b.agencia.enderAgencia.UF = "MG";
  b.infPassagem.xLocOrig = "BELO HORIZONTE";
  b.infPassagem.xLocDest = "SAO PAULO";
  b.infPassagem.dhEmb = vero::rtl::EncodeDateTime(2024, 5, 10, 22, 15, 0, 0);
  b.infPassagem.infPassageiro.xNome = "MARIA SILVA";
  b.infPassagem.infPassageiro.tpDoc = TTipoDocumento::tdRG;
  b.infPassagem.infPassageiro.nDoc = "MG123456";
  auto* v1 = b.infViagem.New();
  v1->poltrona = 12;
  v1->plataforma = "5";
  v1->prefixo = "MG-1234";
  v1->tpServ = TTipoServico::tsExecutivo;
  v1->xPercurso = "BH - SP VIA FERNAO DIAS";
  auto* v2 = b.infViagem.New();
  // Seat 0 means no seat and prints as blank, and this leg has no platform either. Both labels are
  // still expected, with nothing after them.
  v2->poltrona = 0;
  v2->prefixo = "SP-77";
  v2->tpServ = TTipoServico::tsLeitoComAr;
  v2->xPercurso = "CONEXAO CAMPINAS";
  auto* c1 = b.infValorBPe.Comp.New();
  c1->tpComp = TTipoComponente::tcTarifa;
  // The three components add up to 150 + 5,50 + 3,25 = 158,75, and the discount of 10 leaves
  // 148,75 to pay. The odd amounts below in vBP and vPgto would stand out if either were printed
  // instead.
  c1->vComp = C(150);
  auto* c2 = b.infValorBPe.Comp.New();
  c2->tpComp = TTipoComponente::tcTaxaEmbarque;
  c2->vComp = C(5.5);
  auto* c3 = b.infValorBPe.Comp.New();
  c3->tpComp = TTipoComponente::tcPedagio;
  c3->vComp = C(3.25);
  b.infValorBPe.vBP = C(999);  // kept as written, never printed
  b.infValorBPe.vPgto = C(888);
  b.infValorBPe.vDesconto = C(10);
  // Agrees with the payments: 100 + 50 - 148,75 = 1,25.
  b.infValorBPe.vTroco = C(1.25);
  b.infValorBPe.tpDesconto = TTipoDesconto::tdEstudante;
  auto* p1 = b.pag.New();
  p1->tPag = TFormaPagamento::fpCartaoCredito;
  p1->vPag = C(100);
  auto* p2 = b.pag.New();
  p2->tPag = TFormaPagamento::fpDinheiro;
  p2->vPag = C(50);
  b.imp.vTotTrib = C(12.34);
  // The bar becomes a line break, so this prints as two lines and only the first carries the font
  // tag.
  b.infAdic.infCpl = "LINHA UM|LINHA DOIS";
  // Spaces alone count as no stored QR text, so the receipt has to ask the component for the
  // address.
  b.infBPeSupl.qrCodBPe = "   ";
  b.procBPe.nProt = "131240000000001";
  b.procBPe.dhRecbto = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t lf = texto.find('\n', pos);
    if (lf == std::string::npos) {
      // The remainder is added even when empty, so a text that ends in a line feed gives a last
      // empty line and the expected lists must allow for it.
      out.push_back(texto.substr(pos));
      return out;
    }
    out.push_back(texto.substr(pos, lf - pos));
    pos = lf + 1;
  }
}

// Counts characters rather than bytes by skipping UTF-8 continuation bytes: "Cartão" has 7 bytes
// and takes 6 columns.
int Largura(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}
// Written here, not taken from the receipt: a left part, a right part and
// spaces between them over w columns.
// Tags count as characters, so a pair longer than w is cut at w.
std::string LR(const std::string& a, const std::string& b, int w) {
  // At 48 columns "Tarifa" and "150,00" take 12, so 36 spaces go between them.
  if (Largura(a) + Largura(b) <= w) return a + std::string(w - Largura(a) - Largura(b), ' ') + b;
  std::string out;
  int n = 0;
  for (unsigned char ch : a + b) {
    // The count rises only on the first byte of a character, because the left test fails on
    // continuation bytes. The loop therefore stops before character w + 1 and never splits an
    // accented letter.
    if ((ch & 0xC0) != 0x80 && n++ == w) break;
    out += static_cast<char>(ch);
  }
  return out;
}
// Fills with spaces on the right up to w columns, tags counted. A text already wider comes back
// whole, as the floor at zero prevents a negative count.
std::string P(const std::string& a, int w) { return a + std::string(std::max(0, w - Largura(a)), ' '); }

class DABPeESCPOSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    vero::devices::test::GravarEnvios(p, enviados);
    p.SetControlePorta(true);
    p.SetCortaPapel(true);
    // Differs from the level 0 used for the receipt's QR code, so the expected line can show the
    // printer's own level being put back after it.
    p.ConfigQRCode().SetErrorLevel(2);
    comp.bilhetes.push_back(std::make_unique<TBPe>());
    PreencherBilhete(bilhete());
    dabpe.SetPosPrinter(&p);
    dabpe.SetDedoVAd(&comp);
    // Fixes the closing line, which would otherwise show the receipt's default system name.
    dabpe.SetSistema("SISTEMA X");
  }
  TBPe& bilhete() { return *comp.bilhetes[0]; }
  // Must run before printing. Tags then stay as text and accents as UTF-8, so the sends can be
  // compared with literals; the column count decides where lines wrap and how far pairs spread.
  void SoTags(int colunas) {
    p.SetTraduzirTags(false);
    p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
    p.SetColunasFonteNormal(colunas);
  }
  // The one send, without the dialect's start-up command (ESC 2).
  std::vector<std::string> Impresso() {
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // the next line guards the access to back().
    EXPECT_EQ(enviados.size(), 1u);
    if (enviados.empty()) return {};
    std::string s = enviados.back();
    // The literal is split so that the 2 is not taken as part of the hexadecimal escape.
    if (s.rfind("\x1B" "2", 0) == 0) s.erase(0, 2);
    return Linhas(s);
  }
  // An empty result means that nothing was thrown, so a refusal that stops happening fails the
  // comparison.
  std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // The receipt points to the printer and the component, so it is declared after both and
  // destroyed before them.
  TVozuPosPrinter p;
  ComponenteTeste comp;
  TZazoZUzERUDaREZUVU dabpe;
  std::vector<std::string> enviados;
};

struct CasoLargura {
  int normal, condensada;
  // Over 42 columns the pair is wider than the line and is cut.
  std::string data;
  std::vector<std::string> passageiro, tributos;
};

// Joins the ticket fixture with the width parameter, so SetUp builds everything afresh for each
// width.
class TicketLarguraTest : public DABPeESCPOSTest, public ::testing::WithParamInterface<CasoLargura> {};

// The whole ticket, entry by entry, at two widths: only the wrapped and
// spread lines change.
TEST_P(TicketLarguraTest, BilheteCompleto) {
  const CasoLargura& caso = GetParam();
  const int n = caso.normal, c = caso.condensada;
  SoTags(n);
  dabpe.ImprimirDABPE();
  // Only the lines built with LR follow the normal width. The condensed route lines are padded to
  // 64, or to 32 + 32, at both widths, and padding counts the tags inside the text. Lines that
  // wrap differently come from the case itself.
  std::vector<std::string> esperado = {
      "</ce><c>11.222.333/0001-81 <n>AGENCIA CENTRAL</n>",
      "<c>RUA B, 20    CENTRO BELO HORIZONTE-MG",
      "</linha_simples>",
      "</zera></ce></logo>",
      "</ce><c>VIACAO EXEMPLO LTDA",
      "</ce><c>12.345.678/0001-95 I.E.: ISENTO",
      "<c>AV C, 100  SALA 2  FUNCIONARIOS BELO HORIZONTE-MG",
      " ",
      "</ce><c><n>Documento Auxiliar do Bilhete de Passagem Eletrônico</n>",
      "</linha_simples>",
      // first leg
      "</ae><c>" + P("Origem : <n>BELO HORIZONTE (MG)</n>", 64),
      "</ae><c>" + P("Destino: <n>SAO PAULO (SP)</n>", 64),
      " ",
      caso.data,
      " ",
      "</fn>" + LR("Poltrona: <n>12", "Plataforma: <n>5</n>", n),
      " ",
      "</ce><c>" + P("Prefixo:", 32) + P("Tipo:", 32),
      "</ce><c><n>" + P("MG-1234", 32) + P("Executivo", 32) + "</n>",
      "</ce><c>" + P("Linha:", 64),
      "</ce><c><n>" + P("BH - SP VIA FERNAO DIAS", 64) + "</n>",
      // the connection: same origin, destination and date
      "</ae><c>" + P("Origem : <n>BELO HORIZONTE (MG)</n>", 64),
      "</ae><c>" + P("Destino: <n>SAO PAULO (SP)</n>", 64),
      "</ce><c>-- CONEXÃO --",
      " ",
      caso.data,
      " ",
      // the single space of seat 0 is trimmed with the part it ends
      "</fn>" + LR("Poltrona: <n>", "Plataforma: <n></n>", n),
      " ",
      "</ce><c>" + P("Prefixo:", 32) + P("Tipo:", 32),
      "</ce><c><n>" + P("SP-77", 32) + P("Leito com Ar", 32) + "</n>",
      "</ce><c>" + P("Linha:", 64),
      "</ce><c><n>" + P("CONEXAO CAMPINAS", 64) + "</n>",
      "</linha_simples>",
      // values from the components, not vBP
      "</fn>" + LR("Tarifa", "150,00", n),
      "</fn>" + LR("Taxa Embarque", "5,50", n),
      "</fn>" + LR("Pedagio", "3,25", n),
      "</fn>" + LR("Valor Total R$", "158,75", n),
      "</fn>" + LR("Desconto R$", "10,00", n),
      "</fn>" + LR("Valor a Pagar R$", "148,75", n),
      " ",
      "</fn>" + LR("FORMA DE PAGAMENTO", "VALOR PAGO R$", n),
      "</fn>" + LR("Cartão de Crédito", "100,00", n),
      "</fn>" + LR("Dinheiro", "50,00", n),
      "</fn>" + LR("Troco R$", "1,25", n),
      " ",
      "</ce><c><n>Consulte pela Chave de Acesso em</n>",
      "</ce><c>https://bpe.exemplo.test/consulta/31/p",
      std::string("</ce><c>") + kChaveFormatada,
      " ",
  };
  // The list is put together in print order: passenger lines after the key, then identification,
  // protocol and QR code, then taxes, then the additional text and closing.
  esperado.insert(esperado.end(), caso.passageiro.begin(), caso.passageiro.end());
  const std::vector<std::string> resto = {
      "</ce><c>TIPO DE DESCONTO: Estudante",
      " ",
      "</ce><c><n>BP-e nº 000000123 Série 001 10/05/2024 14:30:00</n>",
      " ",
      "<c><n>Protocolo de Autorização:</n> 131240000000001<c><n>Data de Autorização</n> 10/05/2024 14:30:05</fn>",
      std::string("<qrcode_error>0</qrcode_error><qrcode>") + kURLQR + "</qrcode><qrcode_error>2</qrcode_error>",
  };
  esperado.insert(esperado.end(), resto.begin(), resto.end());
  esperado.insert(esperado.end(), caso.tributos.begin(), caso.tributos.end());
  const std::vector<std::string> fim = {
      "<c>LINHA UM",
      "LINHA DOIS",
      "</ce><c>SISTEMA X",
      "</pular_linhas>",
      "</corte_total>",
  };
  esperado.insert(esperado.end(), fim.begin(), fim.end());
  (void)c;
  const std::vector<std::string> impresso = Impresso();
  // A different number of lines does not stop the test. The loop runs to the shorter length, so
  // each line that differs is reported with its index and neither list is read past its end.
  EXPECT_EQ(impresso.size(), esperado.size());
  for (std::size_t i = 0; i < std::min(esperado.size(), impresso.size()); ++i) EXPECT_EQ(impresso[i], esperado[i]) << "linha " << i;
  // Nothing may stay in the buffer after printing, or it would come out with the next receipt.
  EXPECT_EQ(p.Buffer().Count(), 0);
}

// The date pair takes 43 characters with its tags and without the gap. At 48 columns that leaves 5
// spaces; at 42 two spaces remain and the line ends after its 42nd character, inside the closing
// tag, hence the lone "<". The passenger and tax lines wrap one word earlier at 42.
INSTANTIATE_TEST_SUITE_P(
    Larguras, TicketLarguraTest,
    ::testing::Values(
        CasoLargura{48, 64, "</fn>Data: <n>10/05/2024     Horário: <n>22:15:00</n>",
                    {"</ce><c><n>PASSAGEIRO - RG MG123456 - MARIA SILVA</n> EMPRESA ", "COMPRADORA"},
                    {"<c>Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 12,34"}},
        CasoLargura{42, 56, "</fn>Data: <n>10/05/2024  Horário: <n>22:15:00<",
                    {"</ce><c><n>PASSAGEIRO - RG MG123456 - MARIA SILVA</n> ", "EMPRESA COMPRADORA"},
                    {"<c>Tributos Totais Incidentes(Lei Federal 12.741/12): R$ ", "12,34"}}));


// Whether the lines hold the block in this order, one after another.
bool TemBloco(const std::vector<std::string>& linhas, const std::vector<std::string>& bloco) {
  // Adding to the index instead of subtracting the sizes keeps the bound right when the block is
  // longer than the receipt, since unsigned sizes would wrap.
  for (std::size_t i = 0; i + bloco.size() <= linhas.size(); ++i)
    if (std::equal(bloco.begin(), bloco.end(), linhas.begin() + static_cast<long>(i))) return true;
  return false;
}

TEST_F(DABPeESCPOSTest, ContingenciaSemProtocolo) {
  SoTags(48);
  // Both changes are needed: an offline ticket that already has a protocol prints neither the
  // notices nor the copy name.
  bilhete().ide.tpEmis = TTipoEmissao::teOffLine;
  bilhete().procBPe.nProt = "";
  dabpe.ImprimirDABPE();
  const std::vector<std::string> l = Impresso();
  const std::vector<std::string> avisos = {
      "</c></ce><e><n>EMITIDA EM CONTINGÊNCIA</n></e>",
      "<c><n>====================Pendente de autorização=====================</n>"};
  // under the title and under the identification, with the copy name and
  // no protocol line
  std::vector<std::string> titulo = {"</ce><c><n>Documento Auxiliar do Bilhete de Passagem Eletrônico</n>"};
  // Both notices are joined to the title and compared as one block, so a line between them would
  // fail the test.
  titulo.insert(titulo.end(), avisos.begin(), avisos.end());
  EXPECT_TRUE(TemBloco(l, titulo));
  // too long for 64 columns: broken where the copy name begins
  std::vector<std::string> ident = {"</ce><c><n>BP-e nº 000000123 Série 001 10/05/2024 14:30:00 ",
                                    "Via Passageiro</n>", " "};
  ident.insert(ident.end(), avisos.begin(), avisos.end());
  EXPECT_TRUE(TemBloco(l, ident));
  EXPECT_FALSE(vero::devices::test::Contem(l, "Protocolo de Autoriza"));
}

TEST_F(DABPeESCPOSTest, Recusas) {
  const std::string sufixo = " não implementado em: TZazoZUzERUDaREZUVU";
  // Each of these four calls is refused with its own name at the start of the message, followed by
  // the class name.
  EXPECT_EQ(Erro([&] { dabpe.ImprimirDABPEPDF(); }), "ImprimirDABPEPDF" + sufixo);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirDABPEResumido(); }), "ImprimirDABPEResumido" + sufixo);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirDABPEResumidoPDF(); }), "ImprimirDABPEResumidoPDF" + sufixo);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirEVENTOPDF(); }), "ImprimirEVENTOPDF" + sufixo);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirEVENTO(); }), "Arquivo de Evento não informado!");
  vero::rtl::TComponent outro;
  // A component of the wrong type is refused before the link changes: the check below finds the
  // earlier one still in place.
  EXPECT_EQ(Erro([&] { dabpe.SetDedoVAd(&outro); }), "VozuDABPE.BPe deve ser do tipo TDedoVAd");
  EXPECT_EQ(dabpe.DedoVAd(), &comp);
  comp.bilhetes.clear();
  EXPECT_EQ(Erro([&] { dabpe.ImprimirDABPE(); }), "XML do BPe não informado, obrigatório para o modelo ESCPOS");
  // Unlinking works on both sides, so the component must forget the receipt as well.
  dabpe.SetDedoVAd(nullptr);
  EXPECT_EQ(comp.DABPE(), nullptr);
  EXPECT_EQ(dabpe.ObterQuebraDeLinha(), "|");
  // Now both the printer and the component are missing, and the message shows that the printer is
  // checked first.
  dabpe.SetPosPrinter(nullptr);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirDABPE(); }), "Componente PosPrinter não associado");
  EXPECT_TRUE(enviados.empty());
}

TEST_F(DABPeESCPOSTest, EventoCancelamentoUmaVez) {
  SoTags(48);
  // Copies do not apply to events. Impresso fails unless there is exactly one send, which is how
  // this is checked.
  dabpe.SetNumCopias(3);
  comp.evento = std::make_unique<TEventoBPe>();
  TInfEventoCollectionItem* ev = comp.evento->Evento.New();
  ev->InfEvento.chBPe = kChave;
  // Zero makes the receipt show 31, the state code held by the ticket and by the key.
  ev->InfEvento.cOrgao = 0;
  ev->InfEvento.tpEvento = TVozuTipoEvento::teCancelamento;
  ev->InfEvento.nSeqEvento = 1;
  ev->InfEvento.dhEvento = vero::rtl::EncodeDateTime(2024, 5, 11, 9, 0, 0, 0);
  ev->InfEvento.detEvento.xJust = "DESISTENCIA DO PASSAGEIRO";
  // The ticket itself is a production one, so the homologation text on the environment line shows
  // that the value comes from the event's reply.
  ev->RetInfEvento.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ev->RetInfEvento.xMotivo = "Evento registrado e vinculado a BP-e";
  // Differs from the ticket's own protocol because both are printed, this one among the event data
  // and the other below the QR code.
  ev->RetInfEvento.nProt = "131240000000099";
  ev->RetInfEvento.dhRegEvento = vero::rtl::EncodeDateTime(2024, 5, 11, 9, 0, 5, 0);
  dabpe.ImprimirEVENTO();
  const std::vector<std::string> l = Impresso();
  // One unbroken block from the title to the cut, so an extra, missing or misplaced line in
  // between makes the test fail.
  EXPECT_TRUE(TemBloco(l, {
      "</fn></ce><n>Bilhete de Passagem Eletrônico</n>",
      "Número: 000000123 Série: 001",
      "Emissão: 10/05/2024 14:30:00</n>",
      " ",
      "<c>CHAVE ACESSO",
      kChaveFormatada,
      "</linha_simples>",
      "</fn><n>EVENTO</n>",
      "</fn></ae>Evento:    110111",
      "Descrição: Cancelamento",
      "Orgão:     31",
      "Ambiente:  HOMOLOGAÇÃO - SEM VALOR FISCAL",
      "Emissão:   11/05/2024 09:00:00",
      "Sequencia: 1",
      "Status:    Evento registrado e vinculado a BP-e",
      "Protocolo: 131240000000099",
      "Registro:  11/05/2024 09:00:05",
      "</linha_simples>",
      " ",
      "</ce><c><n>PASSAGEIRO - RG MG123456 - MARIA SILVA</n> EMPRESA ",
      "COMPRADORA",
      "</ce><c>TIPO DE DESCONTO: Estudante",
      "</linha_simples>",
      "</fn></ce><n>JUSTIFICATIVA</n>",
      "</fn></ae>DESISTENCIA DO PASSAGEIRO",
      "</fn></linha_simples>",
      "</ce>Consulta via leitor de QR Code",
      std::string("<qrcode_error>0</qrcode_error><qrcode>") + kURLQR + "</qrcode><qrcode_error>2</qrcode_error>",
      "<c>Protocolo de Autorização",
      "<c>131240000000001 10/05/2024 14:30:05</fn>",
      "</linha_simples>",
      "</ce><c>SISTEMA X",
      "</pular_linhas>",
      "</corte_total>"}));
  // the ticket's notices and values are not part of it
  EXPECT_FALSE(vero::devices::test::Contem(l, "Valor Total"));
}

// On the Epson dialect the QR code is stored by GS ( k with function 80;
// its data is the ticket's query text.
TEST_F(DABPeESCPOSTest, QRCodeNosBytes) {
  // SoTags is not called here, so the tags are translated and the QR code goes out as printer
  // commands.
  p.SetColunasFonteNormal(48);
  dabpe.ImprimirDABPE();
  ASSERT_EQ(enviados.size(), 1u);
  const std::string& b = enviados[0];
  const std::size_t pos = b.find("\x1D(k");
  ASSERT_NE(pos, std::string::npos);
  std::size_t achou = std::string::npos;
  // Several commands share this prefix, so the loop passes over them and keeps the last one with
  // the wanted function. The size test comes first so that the bytes after a prefix near the end
  // are not read out of range.
  for (std::size_t i = pos; (i = b.find("\x1D(k", i)) != std::string::npos; ++i)
    if (i + 7 < b.size() && b[i + 5] == '1' && b[i + 6] == 'P' && b[i + 7] == '0') achou = i;
  ASSERT_NE(achou, std::string::npos);
  // Bytes 3 and 4 hold the length, low byte first, and it includes the three bytes cn, fn and m.
  // The 90 characters of this address give 93, so 93 + 256 * 0 - 3 = 90. The casts keep bytes
  // above 127 from turning negative.
  const int tamanho = static_cast<unsigned char>(b[achou + 3]) + 256 * static_cast<unsigned char>(b[achou + 4]) - 3;
  // The data begins after the three prefix bytes, the two length bytes and cn, fn and m, which is
  // offset 8.
  EXPECT_EQ(b.substr(achou + 8, static_cast<std::size_t>(tamanho)), std::string(kURLQR));
}

}  // namespace
}  // namespace vero::documents::bpe::dabpe
