// The Tiplan providers through the factory against the stand-in: 1.00 on
// Macae's description (escaped in "inputXML", no header, the batch signed
// over "ID"), 2.03 on Niteroi's (the standard wrapper in the namespace
// with its final "/", the system's schema), and the own API over the
// national model (the DPS and the event packed to their addresses, the
// DPS queried by its number, {"Message": ...} answers as errors).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
namespace ts = vero::testsupport;

const std::string kChave = "23140031100006672992383000000000004625120025708585";

// Neither setup runs by itself. A test calls Preparar100 or Preparar203 as its first step, because
// provedor is used only after the base class's Preparar has run.
class ProvedorTiplan : public TRotaWsdlTeste {
 protected:
  void Preparar100() {
    // The plain ABRASF 1.00 schema, as Pronim's publishes it (the
    // system publishes none for its 1.00 messages).
    TRotaWsdlTeste::Preparar({.Provedor = "Tiplan", .Versao = "1.00", .Rota = "tiplan",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/PRONIN"});
    // That schema names the Id attribute otherwise: the route judges.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Unlike Preparar100, this leaves Validar alone and only changes the schema file name.
  void Preparar203() {
    TRotaWsdlTeste::Preparar({.Provedor = "Tiplan", .Versao = "2.03", .Rota = "tiplan203",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/TIPLAN"});
    // Its schema file under the name the provider reads.
    provedor->SetSchema("nfse_v2-03.xsd");
  }
};

TEST(FabricaTiplan, VersaoEAPIPropria) {
  TVozuNFSeX nfse;
  // Each row pairs a version and the own-API flag with the class expected. The flag alone can
  // change the outcome: ve202 gives 0 without it and 3 with it, and ve100 goes from 1 to 3.
  const struct {
    TVersaoNFSe versao;
    bool api;
    int classe;  // 0 none, 1 1.00, 2 2.03, 3 own API
  } casos[] = {{TVersaoNFSe::ve100, false, 1}, {TVersaoNFSe::ve203, false, 2}, {TVersaoNFSe::ve202, false, 0},
               {TVersaoNFSe::ve204, false, 0}, {TVersaoNFSe::ve100, true, 3},  {TVersaoNFSe::ve202, true, 3}};
  for (const auto& c : casos) {
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proTiplan, c.versao, c.api);
    // A dynamic_cast of a null pointer yields null, so a version for which the factory returns no
    // provider falls through to 0 without a separate check.
    const int classe = dynamic_cast<TVozuNFSeProviderTiplan*>(p.get())             ? 1
                       : dynamic_cast<TVozuNFSeProviderTiplan203*>(p.get())        ? 2
                       : dynamic_cast<TVozuNFSeProviderTiplanAPIPropria*>(p.get()) ? 3
                                                                                   : 0;
    EXPECT_EQ(classe, c.classe) << static_cast<int>(c.versao) << " " << c.api;
  }
}

// The six 1.00 operations: escaped in "inputXML" of "<operation>Request"
// in the system's namespace, no header, the action that namespace and the
// operation; each message valid, the batch's signature over "ID" verified.
TEST_F(ProvedorTiplan, SeisOperacoes100) {
  Preparar100();
  EXPECT_FALSE(provedor->GetConfigAssinar().AtributoIdDoProvedor);
  Notas({"10"});
  ASSERT_TRUE(SeisOperacoesABRASF100());

  const auto pedidos = Pedidos();
  // The loop below indexes operacoes by request position and the end of the test reads pedidos[0],
  // so a wrong count has to stop the test here.
  ASSERT_EQ(pedidos.size(), 6u);
  // Listed in the order the requests are recorded; a change in the sending order needs the same
  // change here.
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfse",           "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    // The last argument is true only for index 0, the batch, which is the one message of the six
    // expected to be signed.
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://www.nfe.com.br/") + operacoes[i]);
    const std::string corpo = pedidos[i]["corpo"];
    // The "&lt;" right after the opening inputXML tag shows that the message travels as escaped
    // text, neither as nested elements nor as a CDATA section.
    EXPECT_NE(corpo.find(std::string("<") + operacoes[i] + "Request xmlns=\"http://www.nfe.com.br/\"><inputXML>&lt;"),
              std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_NE(corpo.find("<soapenv:Header/>"), std::string::npos) << corpo.substr(0, 600);
    // With no header message in the request, part 0 is already the message itself.
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The batch carries its "Id"; signed by "ID", which it has not, the
  // signature refers to the whole message (and verifies over it).
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("<LoteRps Id=\"Lote_12\">"), std::string::npos) << lote;
  EXPECT_NE(lote.find("<Reference URI=\"\">"), std::string::npos) << lote;
}

// 2.03: the unit emission, the query by RPS and the cancellation in the
// standard wrapper; in the unit mode three RPS pass, four do not.
TEST_F(ProvedorTiplan, Emissao203ConsultaCancelamentoETresRps) {
  Preparar203();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.MaxRpsUnitario, 3);
  // The doubled backslashes make the expected value the four characters \s\n, not a space and a
  // line break.
  EXPECT_EQ(g.QuebradeLinha, "\\s\\n");
  TWebServices& ws = nfse.WebService();
  Notas({"1", "2", "3", "4"});
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_NE(ErrosDaRespostaNFSe(ws.Emite).find("(máximo de 3 RPS) excedido. Quantidade atual: 4"), std::string::npos)
      << ErrosDaRespostaNFSe(ws.Emite);
  // The limit is checked before sending, so the refused emission leaves no record and the count of
  // three further down covers only the later calls.
  EXPECT_TRUE(Pedidos().empty());
  // ModoEnvio is still unit from above, so this single note goes out as GerarNfse.
  Notas({"701"});
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "345");
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    // Index 1 is the query, which goes unsigned. The emission and the cancellation are signed,
    // whereas the 1.00 cancellation is not.
    ConferirPedido(pedidos[i], operacoes[i], i != 1);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://nfse.abrasf.org.br/") + operacoes[i]);
    EXPECT_NE(std::string(pedidos[i]["corpo"]).find("xmlns:nfse=\"http://nfse.abrasf.org.br/\""), std::string::npos);
  }
}

// Each test calls Configurar first, with the addresses it needs; until then provedor is null.
class ProvedorTiplanAPI : public ::testing::Test {
 protected:
  void Configurar(const std::string& base, const std::string& evento) {
    // The server is one instance shared between tests, so its state and the REST log are cleared
    // here. Otherwise requests of an earlier test would enter this one's counts. Removing a log
    // that does not exist is no error.
    servidor.Reiniciar();
    std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");
    const std::string ini = pasta.Path("servicos.ini");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before its path is handed to the component below.
    std::ofstream(ini) << "[3300100]\nNome=Angra dos Reis\nUF=RJ\nProvedor=Tiplan\nVersao=1.01\n"
                       << "Params=APIPropria:\nHomRecepcionar=" << base << "\nHomEnviarEvento=" << evento << "\n";
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/");
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.WebServices().SetUF("RJ");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    // The code matches the section name written to the ini, which is how Tiplan with APIPropria
    // gets selected; the cast below confirms that the own-API class came out.
    conf.Geral().SetCodigoMunicipio(3300100);
    provedor = dynamic_cast<TVozuNFSeProviderTiplanAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // Holds the requests made to the REST route. Those sent to the "servico" address are read
  // through servidor.Pedidos() instead.
  std::vector<nlohmann::json> Pedidos() const {
    return ts::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  // Declared before nfse and therefore destroyed after it, so the folder outlives the component
  // configured with paths inside it.
  ts::TToolSandbox pasta{"vero-nfse-tiplan-api"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderTiplanAPIPropria* provedor = nullptr;
};

TEST_F(ProvedorTiplanAPI, DpsEEventoNoEnderecoDaOperacaoEConsultaPeloNumero) {
  const std::string base = servidor.URLNFSe("rest/tiplan_api");
  Configurar(base, base + "/eventos");
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Link, kChave);
  ws.ConsultaNFSeporRps.NumRPS = "46";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  // What counts as the sent message of this query is just the path tail. Appended to the base
  // address, "/46" gives the "/nfse/rest/tiplan_api/46" expected below.
  EXPECT_EQ(ws.ConsultaNFSeporRps.XmlEnvio(), "/46");
  EXPECT_EQ(ws.ConsultaNFSeporRps.IdNota, kChave);
  TpedRegEvento& ped = ws.EnviarEvento.InfEvento().pedRegEvento();
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  // The "&", "<" and ">" must be escaped in the event's XML, or the validity check on request 2
  // would fail.
  ped.xMotivo = "Servico & valor <errados>";
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const struct {
    const char* operacao;
    const char* metodo;
    const char* caminho;
  } esperados[] = {{"GerarNfse", "POST", "/nfse/rest/tiplan_api"},
                   {"ConsultarDps", "GET", "/nfse/rest/tiplan_api/46"},
                   {"EnviarEvento", "POST", "/nfse/rest/tiplan_api/eventos"}};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["recusa"], "");
    EXPECT_EQ(pedidos[i]["operacao"], esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["metodo"], esperados[i].metodo);
    EXPECT_EQ(pedidos[i]["caminho"], esperados[i].caminho);
  }
  // Only the DPS and the event carry a signed document; request 1 is a GET with the number in its
  // path.
  for (size_t i : {0u, 2u}) {
    EXPECT_EQ(pedidos[i]["valido"], true) << pedidos[i]["erro_xsd"];
    EXPECT_EQ(pedidos[i]["assinado"], true) << pedidos[i]["erro_assinatura"];
  }
}

TEST_F(ProvedorTiplanAPI, ConsultaSemNumeroEMensagemDoSistema) {
  Configurar(servidor.URLNFSe("servico"), servidor.URLNFSe("servico"));
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  // Both values must be refused before any request is made. The same response object serves both
  // rounds and the comparison is exact, so the second round also shows that the first error was
  // cleared.
  for (const char* numero : {"", "../x"}) {
    r.NumRPS = numero;
    provedor->ConsultaNFSeporRps();
    EXPECT_EQ(ErrosDaRespostaNFSe(r), "X102 Número do RPS/DPS não informado.\n") << numero;
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
  // The second body has text after its first closing brace. The message expected is still just
  // "corte", with no parse error and nothing of the remainder.
  const struct {
    const char* resposta;
    const char* erros;
  } casos[] = {
      {"{\"Message\":\"Token invalido\"}", "E9999 Token invalido\n"},
      {"{\"Message\":\"corte\"} depois\"}", "E9999 corte\n"},
  };
  for (const auto& c : casos) {
    // The status is 200 in both cases, so the error has to be recognised from the body.
    servidor.DefinirRespostaNFSe(200, c.resposta, "application/json");
    r.NumRPS = "15";
    provedor->ConsultaNFSeporRps();
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros) << c.resposta;
    // The default passed to value() turns an absent field into a failed comparison instead of an
    // exception.
    EXPECT_EQ(servidor.Pedidos().back().value("caminho", ""), "/nfse/servico/15");
    EXPECT_EQ(servidor.Pedidos().back().value("metodo", ""), "GET");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
