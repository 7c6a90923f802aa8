// ABase's own API for the national model, made by the factory for an ABase
// city with the own-API flag: the signed DPS and the event request posted
// as XML with the access key as a bearer token to the stand-in's REST row
// "abase_api" (judged there by the national schemas and xmlsec1), the
// batch and the DPS queried by GET paths, and the system's XML replies.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/ABase/ABaseAPIPropriaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/";
const std::string kChave = "23140031100006672992383000000000004625120025708585";

class ProvedorABaseAPI : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    std::filesystem::remove(pastaServidor + "/nfse_rest.jsonl");
    const std::string ini = pasta.Path("servicos.ini");
    std::ofstream(ini) << "[4317509]\nNome=Santo Angelo\nUF=RS\nProvedor=ABase\nVersao=1.01\nParams=APIPropria:\n"
                       << "HomRecepcionar=" << servidor.URLNFSe("rest/abase_api") << "\n";
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    conf.Arquivos().SetPathSchemas(kEsquemas);
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.Geral().Emitente().WSChaveAcesso = kChaveAcessoTeste;
    conf.Geral().Emitente().WSSenha = kSenhaTeste;
    conf.WebServices().SetUF("RS");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Geral().SetCodigoMunicipio(4317509);
    provedor = dynamic_cast<TVozuNFSeProviderABaseAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-abase-api"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderABaseAPIPropria* provedor = nullptr;
};

TEST_F(ProvedorABaseAPI, EmiteConsultaLoteEDpsECancelaPelaAPIDoSistema) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_TRUE(g.ConsultarLoteAposEnvio);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarEvento);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarLote);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  EXPECT_EQ(g.FormatoRetorno, TFormatoArquivo::tfaXml);
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "77");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.Emite.Data), "2026-12-29 09:30");
  // Its "L000" item is an alert, read twice.
  EXPECT_EQ(ws.Emite.Alertas().Count(), 2);

  ws.ConsultaLoteRps.Protocolo = "77";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");

  ws.ConsultaNFSeporRps.NumeroRps = "46";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.IdNota, kChave);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Situacao, "PROCESSADO");
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "46");
  // The note of DPS 46 took the NFS-e; the answer keeps it.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>46</nNFSe>"), std::string::npos);
  EXPECT_EQ(ws.ConsultaNFSeporRps.XmlRetorno().rfind("<NFSe", 0), 0u) << ws.ConsultaNFSeporRps.XmlRetorno().substr(0, 80);

  TpedRegEvento& ped = ws.EnviarEvento.InfEvento().pedRegEvento();
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  ped.xMotivo = "Servico & valor <errados> \"ditos\"";
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.EnviarEvento.Data), "2026-12-30 09:00");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u);
  const struct {
    const char* operacao;
    const char* metodo;
    const char* caminho;
    const char* tipo;
  } esperados[] = {
      {"RecepcionarDps", "POST", "/nfse/rest/abase_api/recepcionardps", "application/xml"},
      {"ConsultarLoteDps", "GET", "/nfse/rest/abase_api/consultarlotedps/77", ""},
      {"ConsultarNfseDps", "GET", "/nfse/rest/abase_api/consultarnfsedps/46", ""},
      {"CancelarNfse", "POST", "/nfse/rest/abase_api/CancelarNfse", "application/xml"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    const auto& p = pedidos[i];
    // The route refuses a call without the bearer access key.
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], esperados[i].operacao);
    EXPECT_EQ(p["metodo"], esperados[i].metodo);
    EXPECT_EQ(p["caminho"], esperados[i].caminho);
    EXPECT_EQ(p["tipo"], esperados[i].tipo);
  }
  for (size_t i : {0u, 3u}) {
    SCOPED_TRACE(esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_EQ(corpo.rfind("<", 0), 0u) << corpo;
    EXPECT_EQ(corpo.find('\n'), std::string::npos) << corpo;
    EXPECT_EQ(pedidos[i]["valido"], true) << pedidos[i]["erro_xsd"];
    EXPECT_EQ(pedidos[i]["assinado"], true) << pedidos[i]["erro_assinatura"];
  }
  EXPECT_NE(pedidos[3]["corpo"].get<std::string>().find(
                "<xMotivo>Servico &amp; valor &lt;errados&gt; \"ditos\"</xMotivo>"),
            std::string::npos)
      << pedidos[3]["corpo"];
  // The key went in the header only: no saved file holds it.
  ASSERT_TRUE(std::filesystem::exists(pasta.Path("salvos")));
  for (const auto& a : std::filesystem::recursive_directory_iterator(pasta.Path("salvos"))) {
    if (!a.is_regular_file()) continue;
    std::ifstream f(a.path(), std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(texto.find("AcessoQ8"), std::string::npos) << a.path();
  }
}

TEST_F(ProvedorABaseAPI, ConsultasSemProtocoloOuDpsNaoSaem) {
  TNFSeConsultaLoteRpsResponse& lote = nfse.WebService().ConsultaLoteRps;
  provedor->ConsultaLoteRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(lote), "X101 Número do Protocolo não informado.\n");
  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(rps), "X102 Número do RPS/DPS não informado.\n");
  EXPECT_TRUE(Pedidos().empty());
}

// The reply steps and the client's treatment, reached directly.
class TABaseAPIAberto : public TVozuNFSeProviderABaseAPIPropria {
 public:
  using TVozuNFSeProviderABaseAPIPropria::TVozuNFSeProviderABaseAPIPropria;
  using TVozuNFSeProviderABaseAPIPropria::TratarRetornoEmitir;
  using TVozuNFSeProviderABaseAPIPropria::TratarRetornoEnviarEvento;
};

std::string Lista(TNFSeEventoCollection& l) {
  std::string t;
  for (int i = 0; i < l.Count(); ++i) t += l[i]->Codigo + " " + l[i]->Descricao + "\n";
  return t;
}

TEST(ABaseAPIRetorno, ErrosEAlertasDaLista) {
  TVozuNFSeX componente;
  TVozuNFSeXWebserviceABaseAPIPropria cliente(&componente, conv::TMetodo::tmGerar, "http://127.0.0.1:1/x", "POST",
                                              "application/xml");
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    const char* alertas;
  } casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", ""},
      {"L000", "<R><Erros><Erro><Codigo>L000</Codigo><Descricao>Aviso</Descricao></Erro></Erros></R>", "",
       "L000 Aviso\nL000 Aviso\n"},
      {"E10", "<R><Erros><Erro><Codigo>E10</Codigo><Descricao>Falhou</Descricao></Erro></Erros></R>", "E10 Falhou\n",
       "E10 Falhou\n"},
      {"sem texto", "<R><Erros><Erro><Codigo>E11</Codigo></Erro></Erros></R>", "", ""},
      // Neither code nor text: no entry, even with a correction.
      {"so correcao", "<R><Erros><Erro><Codigo/><Descricao/><Correcao>Reenvie</Correcao></Erro></Erros></R>", "", ""},
      {"codigo e correcao", "<R><Erros><Erro><Codigo>E12</Codigo><Correcao>Reenvie</Correcao></Erro></Erros></R>",
       "E12 \n", ""},
      // A bare error reply, through the client's treatment.
      {"Erro nu", cliente.TratarXmlRetornado("<Erro>Falha</Erro>"), " Falha\n", " Falha\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto p = TVozuNFSeXProvider::Criar<TABaseAPIAberto>(&componente);
    TNFSeEmiteResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(Lista(r.Erros()), c.erros);
    EXPECT_EQ(Lista(r.Alertas()), c.alertas);
  }
}

TEST(ABaseAPIRetorno, RespostaDoCancelamento) {
  TVozuNFSeX componente;
  const struct {
    const char* caso;
    std::string retorno;
    bool sucesso;
    const char* erros;
  } casos[] = {
      {"sem erros", "<CancelarNfseResponse><DataHoraRecebimento>2026-12-30T09:00:00</DataHoraRecebimento>"
                    "</CancelarNfseResponse>",
       true, ""},
      {"com erro", "<CancelarNfseResponse><Erros><Erro><Codigo>E5</Codigo><Descricao>Nota inexistente</Descricao>"
                   "</Erro></Erros></CancelarNfseResponse>",
       false, "E5 Nota inexistente\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto p = TVozuNFSeXProvider::Criar<TABaseAPIAberto>(&componente);
    TNFSeEnviarEventoResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEnviarEvento(r);
    EXPECT_EQ(r.Sucesso, c.sucesso);
    EXPECT_EQ(Lista(r.Erros()), c.erros);
  }
}

TEST(ABaseAPICliente, RespostaFicaXml) {
  TVozuNFSeX componente;
  TVozuNFSeXWebserviceABaseAPIPropria cliente(&componente, conv::TMetodo::tmGerar, "http://127.0.0.1:1/x", "POST",
                                              "application/xml");
  EXPECT_EQ(cliente.TratarXmlRetornado("<?xml version=\"1.0\"?>\n<ns2:R xmlns:ns2=\"u\">\n  <ns2:A>1 &amp; 2</ns2:A>\n"
                                       "</ns2:R>"),
            "<R xmlns:ns2=\"u\"><A>1 & 2</A></R>");
  const std::string pdf = "%PDF-1.4 bytes &amp;";
  EXPECT_EQ(cliente.TratarXmlRetornado(pdf), pdf);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
