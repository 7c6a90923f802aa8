// The CT-e component: its look-ups, its limits and what it hands its
// services container, against a container that talks to nobody.

#include <gtest/gtest.h>

#include "documents/cte/EventoCTe.h"
#include "documents/tests/cte/ServicosCTeFalsos.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {
namespace {

using testes::TServicosCTeFalsos;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;
using VozuDFeConversao::TVozuTipoEvento;

// Both keys have 44 digits and differ in the document number, 000000010 against 000000011, and in
// the digits at the end, so the call log shows which document a query was for.
constexpr const char* cChave1 = "35240506157250000116570010000000101000000105";
constexpr const char* cChave2 = "35240506157250000116570010000000111000000110";

// Googletest builds a new object of this class for each test, so the document list, the
// configuration and the call log start fresh and no test depends on another having run.
class ComponenteCTe : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = std::make_unique<TServicosCTeFalsos>();
    // The raw pointer has to be taken before the move, because s is null afterwards. The component
    // then owns the fake; servicos only looks into it and is valid for as long as the component
    // keeps this container.
    servicos = s.get();
    cte.SetWebServices(std::move(s));
  }
  // Adds n blank documents to whatever the list already holds. It does not clear first, so a test
  // that needs an exact count must do that itself.
  void Documentos(int n) {
    for (int i = 0; i < n; ++i) cte.Conhecimentos().Add();
  }
  // The error text the component raised.
  template <typename F>
  std::string Erro(F f) {
    // Only exceptions derived from std::exception are turned into text. Anything else leaves the
    // helper and fails the test.
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    // The marker differs from the messages the tests expect, so a call that wrongly succeeds fails
    // the comparison instead of passing unnoticed.
    return "(nothing raised)";
  }

  TViriZIr cte;
  TServicosCTeFalsos* servicos = nullptr;
};

TEST_F(ComponenteCTe, SemServicosRecusaAsOperacoes) {
  TViriZIr sem;
  EXPECT_FALSE(sem.TemWebServices());
  EXPECT_EQ(Erro([&] { sem.WebServices(); }), "Serviços do CT-e não associados.");
  // With a document in the list the query has something to look up, so the error can only come
  // from the absent container and not from the check for an empty list.
  sem.Conhecimentos().Add();
  EXPECT_EQ(Erro([&] { sem.Consultar(); }), "Serviços do CT-e não associados.");
}

TEST_F(ComponenteCTe, EnviarRespeitaOsLimitesDoLote) {
  // The cases sit at the edges: an empty list, one document above the synchronous limit of 1, and
  // one above the batch limit of 50.
  const struct {
    int documentos;
    bool sincrono;
    const char* erro;
  } casos[] = {
      {0, false, "ERRO: Nenhum CT-e adicionado ao Lote"},
      {2, true, "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: 2"},
      {51, false, "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: 51"},
  };
  for (const auto& c : casos) {
    // The list and the log are both emptied on each pass. Without the first call the counts would
    // add up, and the last case would report 53 documents (0 + 2 + 51) instead of 51.
    cte.Conhecimentos().Clear();
    servicos->chamadas.clear();
    Documentos(c.documentos);
    // LimparEnvio is expected even for a refused batch: the container is reset first and the count
    // is checked afterwards.
    EXPECT_EQ(Erro([&] { cte.Enviar("1", false, c.sincrono); }), c.erro);
    // Nothing reached the authority.
    EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"LimparEnvio"});
  }
}

TEST_F(ComponenteCTe, EnviarCTeOSSincronoTambemTemLimiteDeUm) {
  // The limit of one must also hold when the configured model is CT-e OS. The lot number is an
  // integer here, which exercises the other form of Enviar as well.
  cte.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTeOS);
  Documentos(2);
  EXPECT_EQ(Erro([&] { cte.Enviar(7, false, true); }),
            "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: 2");
}

TEST_F(ComponenteCTe, ConsultarSemChaveNemDocumentoFalha) {
  EXPECT_EQ(Erro([&] { cte.Consultar(); }), "ERRO: Nenhum CT-e ou Chave Informada!");
  EXPECT_TRUE(servicos->chamadas.empty());
}

TEST_F(ComponenteCTe, ConsultarComChaveEsvaziaALista) {
  Documentos(2);
  // A given key takes precedence over the list: the two documents are dropped and only the key is
  // queried. The second argument asks for the events and shows up as the suffix in the logged
  // call.
  EXPECT_TRUE(cte.Consultar(cChave1, true));
  EXPECT_EQ(cte.Conhecimentos().Count(), 0);
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{std::string("Consulta ") + cChave1 + " eventos"});
}

TEST_F(ComponenteCTe, ConsultarSemChaveConsultaCadaDocumento) {
  Documentos(2);
  // The Id carries the prefix CTe in front of the key, while the logged queries hold the bare 44
  // digits, so the component has to strip it. The order of the calls follows the order of the
  // list.
  cte.Conhecimentos().Items(0).CTe().infCte.Id = std::string("CTe") + cChave1;
  cte.Conhecimentos().Items(1).CTe().infCte.Id = std::string("CTe") + cChave2;
  EXPECT_TRUE(cte.Consultar());
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{std::string("Consulta ") + cChave1,
                                                          std::string("Consulta ") + cChave2}));
}

TEST_F(ComponenteCTe, EnviarEventoRespeitaOLimiteDeVinte) {
  EXPECT_EQ(Erro([&] { cte.EnviarEvento(1); }), "ERRO: Nenhum Evento adicionado ao Lote");
  // The loop makes 21 events, the smallest count that breaks the limit of 20. Both refusals come
  // before any call to the services, so the log stays empty.
  for (int i = 0; i < 21; ++i) cte.EventoCTe().Evento.New();
  EXPECT_EQ(Erro([&] { cte.EnviarEvento(1); }),
            "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21");
  EXPECT_TRUE(servicos->chamadas.empty());
}

TEST_F(ComponenteCTe, EnviarEventoSemDocumentosMudaSoSequenciaEAmbiente) {
  cte.Configuracoes().WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
  TInfEvento& ev = cte.EventoCTe().Evento.New()->InfEvento;
  ev.chCTe = cChave1;
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  // The event starts with the production environment on purpose, so the check below proves that
  // the configured one overwrites it.
  ev.tpAmb = TVozuTipoAmbiente::taProducao;
  EXPECT_TRUE(cte.EnviarEvento(42));
  EXPECT_EQ(ev.nSeqEvento, 1);
  EXPECT_EQ(ev.tpAmb, TVozuTipoAmbiente::taHomologacao);
  // The document list is empty, so there is nothing to copy from: the issuer's CNPJ and the
  // protocol stay blank, and no query is made to find them.
  EXPECT_EQ(ev.CNPJ, "");
  EXPECT_EQ(ev.detEvento.nProt, "");
  EXPECT_EQ(cte.EventoCTe().idLote, 42);
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"EnvEvento 42"});
}

TEST_F(ComponenteCTe, EnviarEventoCompletaPeloDocumentoCarregado) {
  Documentos(1);
  TCTe& doc = cte.Conhecimentos().Items(0).CTe();
  doc.infCte.Id = std::string("CTe") + cChave1;
  doc.emit.CNPJ = "06157250000116";
  servicos->protocoloConsulta = "135240000000001";
  TInfEvento& ev = cte.EventoCTe().Evento.New()->InfEvento;
  // The event gets no key, CNPJ or protocol. With one document loaded, the component takes the key
  // and the CNPJ from it, then needs the protocol for the cancellation.
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  EXPECT_TRUE(cte.EnviarEvento(3));
  EXPECT_EQ(ev.chCTe, cChave1);
  EXPECT_EQ(ev.CNPJ, "06157250000116");
  // No protocol in the document: the situation query gives it.
  EXPECT_EQ(ev.detEvento.nProt, "135240000000001");
  // The order matters: the query must run before the event is sent, because its answer fills nProt
  // in the event.
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{std::string("Consulta ") + cChave1, "EnvEvento 3"}));
}

TEST_F(ComponenteCTe, EnviarEventoDeChaveNaoCarregadaFalha) {
  Documentos(1);
  cte.Conhecimentos().Items(0).CTe().infCte.Id = std::string("CTe") + cChave1;
  // Once the list holds a document, the event's key must match a loaded one. The same kind of key
  // passes in the test without documents, where there is no list to compare with.
  cte.EventoCTe().Evento.New()->InfEvento.chCTe = cChave2;
  EXPECT_EQ(Erro([&] { cte.EnviarEvento(1); }), std::string("Não existe CTe com a chave [") + cChave2 + "] carregado");
  EXPECT_TRUE(servicos->chamadas.empty());
}

TEST_F(ComponenteCTe, EventoRecusadoLevantaAMensagemDoServico) {
  cte.EventoCTe().Evento.New()->InfEvento.chCTe = cChave1;
  // The fake answers false, and EnviarEvento turns that into an exception carrying the text in
  // msg, rather than returning false to the caller.
  servicos->resposta = false;
  servicos->msg = "Rejeição: Duplicidade de evento";
  EXPECT_EQ(Erro([&] { cte.EnviarEvento(1); }), "Rejeição: Duplicidade de evento");
}

TEST_F(ComponenteCTe, DistribuicaoPorChaveNuncaEhEnviada) {
  EXPECT_EQ(Erro([&] { cte.DistribuicaoDFePorChaveCTe(35, "06157250000116", cChave1); }),
            "Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
  // The general form refuses a key as well, with a different text, so both ways in are checked
  // before the log is found empty.
  EXPECT_EQ(Erro([&] { cte.DistribuicaoDFe(35, "06157250000116", "", "", cChave1); }),
            "Aguardando a SEFAZ implementar consulta pela chave, já existente para a NF-e.");
  EXPECT_TRUE(servicos->chamadas.empty());
  EXPECT_TRUE(cte.DistribuicaoDFePorUltNSU(35, "06157250000116", "12"));
  EXPECT_TRUE(cte.DistribuicaoDFePorNSU(35, "06157250000116", "13"));
  // The last two places are the last NSU and the single NSU. The unused one is empty, which leaves
  // a trailing space in the first text and two spaces in a row in the second.
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"DistribuicaoDFe 35 06157250000116 12 ",
                                                          "DistribuicaoDFe 35 06157250000116  13"}));
}

TEST_F(ComponenteCTe, UFDoServicoPelaFormaDeEmissao) {
  // Normal emission keeps the configured UF, and the three SVC forms name their server whatever
  // the UF. DPEC depends on the UF: SP and MT go to SVC-RS, RS and DF to SVC-SP.
  const struct {
    TVozuTipoEmissao forma;
    const char* uf;
    const char* esperado;
  } casos[] = {
      {TVozuTipoEmissao::teNormal, "MG", "MG"},     {TVozuTipoEmissao::teSVCAN, "MG", "SVC-AN"},
      {TVozuTipoEmissao::teSVCRS, "MG", "SVC-RS"},  {TVozuTipoEmissao::teSVCSP, "MG", "SVC-SP"},
      {TVozuTipoEmissao::teDPEC, "SP", "SVC-RS"},   {TVozuTipoEmissao::teDPEC, "RS", "SVC-SP"},
      {TVozuTipoEmissao::teDPEC, "MT", "SVC-RS"},   {TVozuTipoEmissao::teDPEC, "DF", "SVC-SP"},
  };
  for (const auto& c : casos) {
    cte.Configuracoes().Geral().SetFormaEmissao(c.forma);
    cte.Configuracoes().WebServices().SetUF(c.uf);
    EXPECT_EQ(cte.ObterUFServico(), c.esperado) << c.uf;
  }
}

TEST_F(ComponenteCTe, NomesDosSchemasPorServico) {
  // Several services share one schema: both CTeRecepcao and CTeRecepcaoSinc give CTe. A name that
  // belongs to another document, such as NfeStatusServico, gives an empty text and no exception.
  const std::pair<const char*, const char*> casos[] = {
      {"CTeRecepcao", "CTe"},           {"CTeRecepcaoSinc", "CTe"},          {"CTeRecepcaoOS", "CTeOS"},
      {"CTeRecepcaoGTVe", "GTVe"},      {"CTeRecepcaoSimp", "CTeSimp"},      {"CTeRetRecepcao", "consReciCTe"},
      {"CTeCancelamento", "cancCTe"},   {"CTeInutilizacao", "InutCTe"},      {"CTeConsultaProtocolo", "consSitCTe"},
      {"CTeStatusServico", "consStatServCTe"}, {"CTeConsultaCadastro", "consCad"}, {"RecepcaoEvento", "EventoCTe"},
      {"RecepcaoEventoAN", "EventoCTe"}, {"CTeDistribuicaoDFe", "distDFeInt"}, {"NfeStatusServico", ""},
  };
  for (const auto& [servico, schema] : casos) EXPECT_EQ(cte.ObterNomeSchema(servico), schema) << servico;
}

TEST_F(ComponenteCTe, ArquivosDosSchemasDeModalEEvento) {
  cte.Configuracoes().Arquivos().SetPathSchemas("/xsd");
  // The text lacks the closing tags of infCte and CTe, yet the modal is still recognised, so the
  // look-up must not demand a complete document.
  const std::string rodo = "<CTe><infCte><infModal versaoModal=\"4.00\"><rodo><RNTRC>1</RNTRC></rodo></infModal>";
  EXPECT_EQ(cte.GerarNomeArqSchemaModal(rodo, 4.0), "/xsd/cteModalRodoviario_v4.00.xsd");
  // Version 0 yields an empty name. A text without a modal still yields a name, with Erro in place
  // of the schema, and the version is written with two decimals, so 3.0 becomes v3.00.
  EXPECT_EQ(cte.GerarNomeArqSchemaModal(rodo, 0), "");
  EXPECT_EQ(cte.GerarNomeArqSchemaModal("<CTe/>", 3.0), "/xsd/Erro_v3.00.xsd");
  EXPECT_EQ(cte.GerarNomeArqSchemaEvento(TSchemaCTe::schevCancCTe, 4.0), "/xsd/evCancCTe_v4.00.xsd");
  EXPECT_EQ(cte.IdentificarSchemaModal("<infModal><aquav><x/></aquav></infModal>"), TSchemaCTe::schcteModalAquaviario);
}

TEST_F(ComponenteCTe, SituacoesDoProtocolo) {
  for (int c : {100, 150}) EXPECT_TRUE(TViriZIr::cStatConfirmado(c) && TViriZIr::cStatProcessado(c)) << c;
  for (int c : {101, 151, 155}) EXPECT_TRUE(TViriZIr::cStatCancelado(c)) << c;
  EXPECT_FALSE(TViriZIr::cStatCancelado(100));
  EXPECT_FALSE(TViriZIr::cStatConfirmado(101));
}

TEST_F(ComponenteCTe, StatusAvisaSoNaMudanca) {
  int avisos = 0;
  cte.OnStatusChange = [&](vero::rtl::TComponent* s) {
    EXPECT_EQ(s, &cte);
    ++avisos;
  };
  // The component is already idle, so this call gives no notice. The change to consulta and the
  // return to idle give one each and the repeated consulta none, which makes two.
  cte.SetStatus(TStatusCTe::stCTeOcioso);
  cte.SetStatus(TStatusCTe::stCTeConsulta);
  cte.SetStatus(TStatusCTe::stCTeConsulta);
  cte.SetStatus(TStatusCTe::stCTeOcioso);
  EXPECT_EQ(avisos, 2);
  // The numeric values are pinned, so inserting or reordering a status ahead of these breaks the
  // test.
  EXPECT_EQ(static_cast<int>(TStatusCTe::stCTeEnvioWebService), 13);
  EXPECT_EQ(static_cast<int>(TStatusCTe::stCTeEvento), 11);
}

// ---- the FS-DA contingency code ----

// The check digit computed here from the weights, apart from the code.
std::string ComDigito(const std::string& A35) {
  // The weights run from 2 to 9 starting at the rightmost digit and then begin again, so the
  // leftmost of the 35 digits gets weight 4.
  const std::string pesos = "43298765432987654329876543298765432";
  int soma = 0;
  for (size_t i = 0; i < 35; ++i) soma += (A35[i] - '0') * (pesos[i] - '0');
  const int r = soma % 11;
  // A remainder of 0 or 1 gives the digit 0. The first code in the next test sums to 375, which is
  // 34 times 11 plus 1, so its digit is 0; the second sums to 223, remainder 3, digit 8.
  return A35 + std::to_string(r < 2 ? 0 : 11 - r);
}

TEST_F(ComponenteCTe, CodigoDeContingencia) {
  TCTe& c = cte.Conhecimentos().Add().CTe();
  c.ide.mod = 57;
  c.ide.tpEmis = TVozuTipoEmissao::teFSDA;
  c.ide.toma3.toma = vkteConversaoCTe::TvkteTomador::tmRemetente;
  // This number has 13 digits on purpose: the code must pad it on the left with a zero to reach
  // 14.
  c.rem.CNPJCPF = "6157250000116";
  c.rem.enderReme.UF = "SP";
  c.rem.enderReme.cMun = 3550308;
  c.vPrest.vTPrest = vero::rtl::Currency::FromDouble(1234.56);
  c.imp.ICMS.ICMS00.vICMS = vero::rtl::Currency::FromDouble(10);
  c.ide.dhEmi = vero::rtl::EncodeDate(2024, 5, 5);
  const std::string codigo = cte.GerarCodigoContingencia(c);
  // The parts are 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35 digits, plus the check digit. The value 1234.56
  // is written in cents, and the first flag is 1 because an ICMS value is present.
  EXPECT_EQ(codigo, ComDigito("35" "5" "06157250000116" "00000000123456" "1" "2" "05"));

  // A taker abroad: 99 and fourteen zeros.
  c.rem.enderReme.UF = "EX";
  // Normal emission puts 0 where FS-DA put 5. The city code is still 3550308, so it is the UF EX
  // that turns the leading 35 into 99.
  c.ide.tpEmis = TVozuTipoEmissao::teNormal;
  EXPECT_EQ(cte.GerarCodigoContingencia(c), ComDigito("99" "0" "00000000000000" "00000000123456" "1" "2" "05"));

  // Model 67 takes the taker group.
  c.ide.mod = 67;
  c.toma.CNPJCPF = "11222333000181";
  c.toma.enderToma.UF = "RJ";
  c.toma.enderToma.cMun = 3304557;
  // Only the first 17 digits are compared: area, emission digit and CNPJ. The sender is still
  // marked EX, so the 33 proves that it is no longer consulted.
  EXPECT_EQ(cte.GerarCodigoContingencia(c).substr(0, 17), "33" "0" "11222333000181");
}

TEST_F(ComponenteCTe, CodigoDeContingenciaSemTomadorConhecido) {
  TCTe& c = cte.Conhecimentos().Add().CTe();
  c.ide.mod = 57;
  c.ide.toma3.toma = vkteConversaoCTe::TvkteTomador::tmOutros;
  c.ide.dhEmi = vero::rtl::EncodeDate(2024, 5, 17);
  // Built as it stands: emission digit, value, flags and day only.
  EXPECT_EQ(cte.GerarCodigoContingencia(c).substr(0, 19), "0" "00000000000000" "2" "2" "17");
  // The 19 digits above and the check digit make 20 instead of 36: the area and the CNPJ add
  // nothing, not even zeros.
  EXPECT_EQ(cte.GerarCodigoContingencia(c).size(), 20u);
}

// ---- the link with the DACTE ----

TEST_F(ComponenteCTe, LigacaoComODACTENosDoisSentidos) {
  TViriZIrDACTEClass dacte;
  // Setting either side must update the other. Moving the DACTE to another component also clears
  // the pointer in the first, so that two components never claim the same one.
  cte.SetDACTE(&dacte);
  EXPECT_EQ(dacte.ViriZIR(), &cte);
  TViriZIr outro;
  dacte.SetViriZIR(&outro);
  EXPECT_EQ(outro.DACTE(), &dacte);
  EXPECT_EQ(cte.DACTE(), nullptr);
  dacte.SetViriZIR(nullptr);
  EXPECT_EQ(outro.DACTE(), nullptr);
}

TEST_F(ComponenteCTe, ImprimirSemDACTEFalha) {
  // The four methods share one signature, so their addresses fit in one list and are called
  // through the member pointer.
  for (auto f : {&TViriZIr::ImprimirEvento, &TViriZIr::ImprimirEventoPDF, &TViriZIr::ImprimirInutilizacao,
                 &TViriZIr::ImprimirInutilizacaoPDF})
    EXPECT_EQ(Erro([&] { (cte.*f)(); }), "Componente DACTE não associado.");
  // The list is empty here and still raises the error, so the DACTE is checked before any document
  // is looked at.
  EXPECT_EQ(Erro([&] { cte.Conhecimentos().Imprimir(); }), "Componente DACTE não associado.");
}

}  // namespace
}  // namespace vero::documents::cte
