// The ticket receipt at its borders: notices by environment, emission form
// and protocol; the copy name; blocks that vanish with their data; values
// without components; the stored QR text; the closing without a cut;
// copies; refusals without a linked component; an event never sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/tests/posprinter/EnviosGravados.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/tests/bpe_dabpe/ComponenteDABPeDeTeste.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::bpe::dabpe {
namespace {

using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::test::Contem;
using vero::rtl::Currency;

// Laid out as state 31, year and month 2405, the issuer's CNPJ, model 63, series 001, number
// 000000123, emission form, code and check digit. Preencher uses the same state, month, CNPJ,
// series and number, so the key and the ticket agree.
const char* kChave = "31240512345678000195630010000001231000012345";

Currency C(double v) { return Currency::FromDouble(v); }

class Componente : public ComponenteDABPeDeTeste {
 public:
  std::string ObterURLConsulta(int, TVozuTipoAmbiente) override { return "https://bpe.exemplo.test/consulta"; }
  // The table checks that this address is absent when the ticket carries its own QR text, so it
  // must stay different from the text used in that case.
  std::string ObterURLQRCode(const TBPe& ABPe) override {
    return "https://bpe.exemplo.test/qrcode?chBPe=" + ExtrairChaveAcesso(ABPe.infBPe.Id);
  }
};

// An authorised road ticket of one leg, one component, a discount, change
// and an identified passenger.
void Preencher(TBPe& b) {
  // The receipt starts from a complete ticket and each test then removes or changes one thing. A
  // value altered here therefore moves the expected lines of many cases.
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
  b.emit.enderEmit.xLgr = "AV C";
  b.emit.enderEmit.nro = "100";
  b.emit.enderEmit.xBairro = "CENTRO";
  b.emit.enderEmit.xMun = "BELO HORIZONTE";
  b.emit.enderEmit.UF = "MG";
  b.agencia.xNome = "AGENCIA CENTRAL";
  b.agencia.CNPJ = "11222333000181";
  b.infPassagem.xLocOrig = "BELO HORIZONTE";
  b.infPassagem.xLocDest = "SAO PAULO";
  b.infPassagem.dhEmb = vero::rtl::EncodeDateTime(2024, 5, 10, 22, 15, 0, 0);
  b.infPassagem.infPassageiro.xNome = "MARIA SILVA";
  b.infPassagem.infPassageiro.tpDoc = TTipoDocumento::tdRG;
  b.infPassagem.infPassageiro.nDoc = "MG123456";
  auto* v = b.infViagem.New();
  v->poltrona = 7;
  v->plataforma = "5";
  auto* c = b.infValorBPe.Comp.New();
  c->tpComp = TTipoComponente::tcTarifa;
  c->vComp = C(150);
  // With the single fare of 150 this gives a total of 150,00 and an amount payable of 140,00. The
  // cases that clear the fare or the discount work from these two numbers.
  b.infValorBPe.vDesconto = C(10);
  b.infValorBPe.vTroco = C(1.25);
  b.infValorBPe.tpDesconto = TTipoDesconto::tdEstudante;
  auto* p = b.pag.New();
  p->tPag = TFormaPagamento::fpDinheiro;
  p->vPag = C(150);
  // A filled protocol number is what makes the ticket count as authorised: the copy name then
  // disappears from the identification line, even for an offline emission.
  b.procBPe.nProt = "131240000000001";
  b.procBPe.dhRecbto = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (std::size_t lf; (lf = texto.find('\n', pos)) != std::string::npos; pos = lf + 1)
    out.push_back(texto.substr(pos, lf - pos));
  // The piece after the last line feed is kept even when it is empty: "a\nb\n" gives "a", "b" and
  // "". An empty text gives one empty line, not none.
  out.push_back(texto.substr(pos));
  return out;
}

// A left and a right part with spaces between them over 48 columns.
std::string LR(const std::string& a, const std::string& b) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and take no column, so an accented
  // letter counts once.
  for (unsigned char ch : a + b)
    if ((ch & 0xC0) != 0x80) ++n;
  // The parts must fit in 48 columns together, since a negative count would become a huge size and
  // make the string constructor throw. "Tarifa" and "150,00" take 12 columns, which leaves 36
  // spaces; the leading tag is not counted.
  return "</fn>" + a + std::string(48 - n, ' ') + b;
}

// The lines must follow each other without a gap, which also proves that nothing was printed
// between them. The bound is written as a sum because subtracting unsigned sizes would wrap when
// the block is longer than the receipt.
bool TemBloco(const std::vector<std::string>& linhas, const std::vector<std::string>& bloco) {
  for (std::size_t i = 0; i + bloco.size() <= linhas.size(); ++i)
    if (std::equal(bloco.begin(), bloco.end(), linhas.begin() + static_cast<long>(i))) return true;
  return false;
}

// Compares whole lines, tags included, so a line that merely contains the text is not counted.
int Vezes(const std::vector<std::string>& linhas, const std::string& linha) {
  return static_cast<int>(std::count(linhas.begin(), linhas.end(), linha));
}

const std::string kHomologacao = "</ce><c><n>EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL</n>";
const std::string kTitulo = "</ce><c><n>Documento Auxiliar do Bilhete de Passagem Eletrônico</n>";
// Left without its closing tag because the ending varies: "</n>" on an authorised ticket, a space
// when "Via Passageiro" wraps to the next line, or " Via Empresa</n>" when the shorter name stays
// on this one.
const std::string kIdent = "</ce><c><n>BP-e nº 000000123 Série 001 10/05/2024 14:30:00";
const std::string kProtocolo =
    "<c><n>Protocolo de Autorização:</n> 131240000000001<c><n>Data de Autorização</n> 10/05/2024 14:30:05</fn>";

// Printer, component and receipt linked, every send kept.
struct Bancada {
  Bancada() {
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    vero::devices::test::GravarEnvios(p, enviados);
    p.SetCortaPapel(true);
    // The receipt prints its QR code at level 0 and then puts the printer's own level back. A
    // configured value other than 0 lets the tests see that return, as the closing
    // "<qrcode_error>2</qrcode_error>".
    p.ConfigQRCode().SetErrorLevel(2);
    // With translation off the tags stay in the text as written, so layout can be compared as
    // plain lines. UTF-8 likewise keeps accented letters equal to the literals in this source.
    p.SetTraduzirTags(false);
    p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
    p.SetColunasFonteNormal(48);
    comp.bilhetes.push_back(std::make_unique<TBPe>());
    Preencher(*comp.bilhetes[0]);
    dabpe.SetPosPrinter(&p);
    dabpe.SetDedoVAd(&comp);
  }
  TBPe& bilhete() { return *comp.bilhetes[0]; }
  std::vector<std::string> Envio(std::size_t i) {
    std::string s = enviados.at(i);
    // Removes the ESC 2 start-up command if the send begins with it. The literal is in two pieces
    // because "\x1B2" would be read as one longer hexadecimal escape.
    if (s.rfind("\x1B" "2", 0) == 0) s.erase(0, 2);
    return Linhas(s);
  }
  // Gives the message of the exception, or an empty text when nothing was thrown, so comparing
  // with a message also checks that the call failed.
  std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // Members are destroyed in reverse order. The receipt points to both the printer and the
  // component, so it is declared after them and goes first.
  TVozuPosPrinter p;
  Componente comp;
  TZazoZUzERUDaREZUVU dabpe;
  std::vector<std::string> enviados;
};

// The setup sits in a plain struct rather than in the fixture so that the table test can build a
// fresh one for each case.
class DABPeBordas : public ::testing::Test, public Bancada {};

struct CasoBilhete {
  const char* nome;
  // Runs after everything is linked and before printing, so a case can change the ticket, the
  // receipt's options or the printer.
  std::function<void(TBPe&, TZazoZUzERUDaREZUVU&, TVozuPosPrinter&)> montar;
  // Consecutive lines the receipt holds, and fragments no line holds.
  std::vector<std::vector<std::string>> blocos;
  std::vector<std::string> ausentes;
};

// Amounts are worked out from the components, not stored totals: with none, the total is 0,00 and
// the payable amount is 0 - 10 = -10,00, with no floor at zero. Line breaks in the expected blocks
// are those of 48 normal columns.
const std::vector<CasoBilhete>& Casos() {
  static const std::vector<CasoBilhete> casos = {
      {"homologacao: aviso sob o titulo e sob a identificacao",
       [](TBPe& b, auto&, auto&) { b.ide.tpAmb = TVozuTipoAmbiente::taHomologacao; },
       {{kTitulo, kHomologacao, "</linha_simples>"}, {kIdent + "</n>", " ", kProtocolo, kHomologacao}},
       {"CONTINGÊNCIA", "Pendente"}},
      {"contingencia ja autorizada: protocolo, sem via nem aviso",
       [](TBPe& b, auto&, auto&) { b.ide.tpEmis = TTipoEmissao::teOffLine; },
       {{kTitulo, "</linha_simples>"}, {kIdent + "</n>", " ", kProtocolo}},
       {"CONTINGÊNCIA", "Pendente", "Via "}},
      {"normal sem protocolo: linha do protocolo vazia e via",
       [](TBPe& b, auto&, auto&) {
         // A normal emission without a protocol gets the copy name but no contingency notice. The
         // protocol label still prints with nothing after it, while the zero date removes the
         // authorisation date.
         b.procBPe.nProt = "";
         b.procBPe.dhRecbto = 0;
       },
       {{kIdent + " ", "Via Passageiro</n>", " ", "<c><n>Protocolo de Autorização:</n> "}},
       {"Data de Autoriza", "CONTINGÊNCIA"}},
      {"via da empresa",
       [](TBPe& b, TZazoZUzERUDaREZUVU& d, auto&) {
         // A protocol made only of spaces counts as missing, otherwise the copy name would not
         // appear.
         b.procBPe.nProt = "  ";
         d.ViaConsumidor = false;
       },
       {{kIdent + " Via Empresa</n>", " "}},
       {"Via Passageiro"}},
      {"sem agencia: emitente abre o bilhete",
       [](TBPe& b, auto&, auto&) { b.agencia.xNome = "   "; },
       {{"</zera></ce></logo>", "</ce><c>VIACAO EXEMPLO LTDA"}},
       {"AGENCIA CENTRAL", "11.222.333/0001-81"}},
      {"sem componentes: total zero e a pagar menos o desconto",
       [](TBPe& b, auto&, auto&) { b.infValorBPe.Comp.Clear(); },
       {{"</linha_simples>", LR("Valor Total R$", "0,00"), LR("Desconto R$", "10,00"),
         LR("Valor a Pagar R$", "-10,00"), " "}},
       {"Tarifa"}},
      {"desconto e troco zero: sem suas linhas",
       [](TBPe& b, auto&, auto&) {
         b.infValorBPe.vDesconto = C(0);
         b.infValorBPe.vTroco = C(0);
       },
       {{LR("Tarifa", "150,00"), LR("Valor Total R$", "150,00"), LR("Valor a Pagar R$", "150,00"), " "},
        {LR("Dinheiro", "150,00"), " ", "</ce><c><n>Consulte pela Chave de Acesso em</n>"}},
       {"Desconto R$", "Troco R$"}},
      {"passageiro nao identificado: sem tipo de desconto",
       [](TBPe& b, auto&, auto&) { b.infPassagem.infPassageiro.xNome = ""; },
       {{" ", "<c>PASSAGEIRO NÃO IDENTIFICADO", " ", kIdent + "</n>"}},
       {"TIPO DE DESCONTO", "PASSAGEIRO -"}},
      {"passageiro sem tipo de desconto",
       [](TBPe& b, auto&, auto&) { b.infValorBPe.tpDesconto = TTipoDesconto::tdNenhum; },
       {{"</ce><c><n>PASSAGEIRO - RG MG123456 - MARIA SILVA</n> ", " ", kIdent + "</n>"}},
       {"TIPO DE DESCONTO"}},
      {"viagem sem trechos: so o separador",
       [](TBPe& b, auto&, auto&) { b.infViagem.Clear(); },
       {{"</linha_simples>", "</linha_simples>", LR("Tarifa", "150,00")}},
       {"Origem", "Poltrona"}},
      {"QR gravado impresso como esta",
       [](TBPe& b, auto&, auto&) { b.infBPeSupl.qrCodBPe = " https://outro.test/qr?chBPe=1 "; },
       {{"<qrcode_error>0</qrcode_error><qrcode> https://outro.test/qr?chBPe=1 </qrcode><qrcode_error>2</qrcode_error>"}},
       {"bpe.exemplo.test/qrcode"}},
      {"informacoes do fisco antes das complementares, quebras pelo marcador",
       [](TBPe& b, auto&, auto&) {
         // The bar is the line break marker, so this prints as two lines. The complementary text
         // below holds only spaces and must leave no line behind.
         b.infAdic.infAdFisco = "FISCO|UM";
         b.infAdic.infCpl = "  ";
       },
       {{"<c>FISCO", "UM", "</ce><c>VeroRevaruz - Automação Comercial", "</pular_linhas>"}},
       {"<c>  "}},
      {"sem corte: pula linhas duas vezes e site depois do sistema",
       [](TBPe&, TZazoZUzERUDaREZUVU& d, TVozuPosPrinter& pr) {
         // Without a cut the paper is fed a second time in its place, hence the two
         // "</pular_linhas>" in a row.
         pr.SetCortaPapel(false);
         d.SetSistema("SISTEMA X");
         d.SetSite("www.exemplo.test");
       },
       {{"</ce><c>SISTEMA X", "</ce><c>www.exemplo.test", "</pular_linhas>", "</pular_linhas>"}},
       {"</corte_total>"}},
  };
  return casos;
}

TEST_F(DABPeBordas, BlocosQueMudamComOBilhete) {
  for (const CasoBilhete& c : Casos()) {
    SCOPED_TRACE(c.nome);
    // A new bench for each case, since montar changes its objects and those changes would carry
    // over to the next one.
    Bancada m;
    c.montar(m.bilhete(), m.dabpe, m.p);
    m.dabpe.ImprimirDABPE();
    ASSERT_EQ(m.enviados.size(), 1u);
    const std::vector<std::string> l = m.Envio(0);
    // The whole receipt is joined only to be shown when a check fails.
    std::string todo;
    for (const auto& s : l) todo += s + "\n";
    for (const auto& bloco : c.blocos) EXPECT_TRUE(TemBloco(l, bloco)) << bloco.front() << "\n" << todo;
    for (const auto& fora : c.ausentes) EXPECT_FALSE(Contem(l, fora)) << fora << "\n" << todo;
  }
}

// The table proves where the notice stands but would accept an extra one elsewhere; this count
// rules that out.
TEST_F(DABPeBordas, AvisoDeHomologacaoSaiDuasVezes) {
  bilhete().ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  dabpe.ImprimirDABPE();
  ASSERT_EQ(enviados.size(), 1u);
  EXPECT_EQ(Vezes(Envio(0), kHomologacao), 2);
}

TEST_F(DABPeBordas, DuasCopiasNumaImpressao) {
  dabpe.SetNumCopias(2);
  dabpe.ImprimirDABPE();
  // Each copy is a send of its own, complete with its cut, and the buffer is empty afterwards.
  ASSERT_EQ(enviados.size(), 2u);
  // only the first send carries the printer's start-up command
  EXPECT_EQ(Envio(0), Envio(1));
  EXPECT_EQ(Vezes(Envio(1), "</corte_total>"), 1);
  EXPECT_EQ(p.Buffer().Count(), 0);
}

TEST_F(DABPeBordas, SemComponenteLigadoNadaSai) {
  TBPe avulso;
  Preencher(avulso);
  comp.evento = std::make_unique<TEventoBPe>();
  comp.evento->Evento.New()->InfEvento.chBPe = kChave;
  // The printer stays linked, so the refusal can only concern the component. Handing over a ticket
  // directly does not get round it either.
  dabpe.SetDedoVAd(nullptr);
  const std::string msg = "Componente DedoVAd não atribuído";
  EXPECT_EQ(Erro([&] { dabpe.ImprimirDABPE(); }), msg);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirEVENTO(); }), msg);
  EXPECT_EQ(Erro([&] { dabpe.ImprimirEVENTO(&avulso); }), msg);
  EXPECT_TRUE(enviados.empty());
  EXPECT_EQ(p.Buffer().Count(), 0);
  // Without a component there is no folder to derive.
  EXPECT_EQ(dabpe.GetSeparadorPathPDF("/tmp/pdf"), "/tmp/pdf");
  dabpe.SetDedoVAd(&comp);
  // A linked component without tickets has nothing to build a folder from, so the path comes back
  // unchanged here too.
  comp.bilhetes.clear();
  EXPECT_EQ(dabpe.GetSeparadorPathPDF("/tmp/pdf"), "/tmp/pdf");
}

// The event request was never sent: its registration prints as it stands
// (the zero date-time shows its date alone, as the regional form does).
TEST_F(DABPeBordas, EventoNaoEnviadoEDeTipoSemDescricao) {
  comp.evento = std::make_unique<TEventoBPe>();
  TInfEventoCollectionItem* ev = comp.evento->Evento.New();
  ev->InfEvento.chBPe = kChave;
  // A zero agency prints as 31, the state code found in both the ticket and the key.
  ev->InfEvento.cOrgao = 0;
  ev->InfEvento.tpEvento = TVozuTipoEvento::teNaoMapeado;
  ev->InfEvento.nSeqEvento = 2;
  ev->InfEvento.dhEvento = vero::rtl::EncodeDateTime(2024, 5, 11, 9, 0, 0, 0);
  // The number of copies applies to tickets only: the event must still go out once.
  dabpe.SetNumCopias(3);
  dabpe.ImprimirEVENTO();
  ASSERT_EQ(enviados.size(), 1u);
  const std::vector<std::string> l = Envio(0);
  EXPECT_TRUE(TemBloco(l, {"Descrição: ", "Orgão:     31", "Ambiente:  PRODUCAO", "Emissão:   11/05/2024 09:00:00",
                           "Sequencia: 2", "Status:    ", "Protocolo: ", "Registro:  30/12/1899",
                           "</linha_simples>", " "}));
  // no baggage and no justification: the passenger block runs into the QR
  EXPECT_FALSE(Contem(l, "JUSTIFICATIVA"));
  EXPECT_FALSE(Contem(l, "Bagagem"));
}

}  // namespace
}  // namespace vero::documents::bpe::dabpe
