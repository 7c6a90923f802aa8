// SimplISS's own API, made by the factory for a SimplISS city with the
// own-API flag: the DPS and the event request packed to the national
// paths of the stand-in's REST row "simpliss_api" (judged there by the
// national schema and xmlsec1), the event request as the system wants it,
// and the client's clean-up of answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/SimplISS/SimplISSAPIPropriaProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

const std::string kChave = "23140031100006672992383000000000004625120025708585";

class ProvedorSimplISSAPI : public ::testing::Test {
 protected:
  void Configurar(const std::string& base, const std::string& cnpj = ts::cCNPJClienteSefaz) {
    servidor.Reiniciar();
    std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");
    const std::string ini = pasta.Path("servicos.ini");
    std::ofstream(ini) << "[3148103]\nNome=Patrocinio\nUF=MG\nProvedor=SimplISS\nVersao=1.01\n"
                       << "Params=APIPropria:\nHomRecepcionar=" << base << "\nHomEnviarEvento=" << base << "\n";
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/");
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().Emitente().CNPJ = cnpj;
    conf.WebServices().SetUF("MG");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.Geral().SetCodigoMunicipio(3148103);
    provedor = dynamic_cast<TVozuNFSeProviderSimplISSAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  TpedRegEvento& Evento(TtpEvento tipo, int cMotivo, int nPed) {
    TpedRegEvento& ped = nfse.WebService().EnviarEvento.InfEvento().pedRegEvento();
    ped.chNFSe = kChave;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1.0";
    ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
    ped.tpEvento = tipo;
    ped.cMotivo = cMotivo;
    ped.nPedRegEvento = nPed;
    ped.xMotivo = "Valor & <errado>";
    ped.chSubstituta = "23140031100006672992383000000000004725120025708585";
    return ped;
  }
  std::vector<nlohmann::json> Pedidos() const { return ts::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl"); }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-simpliss-api"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderSimplISSAPIPropria* provedor = nullptr;
};

TEST(FabricaSimplISSAPI, APIPropriaEmQualquerVersao) {
  TVozuNFSeX nfse;
  for (TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve203, TVersaoNFSe::ve204}) {
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proSimplISS, v, true);
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderSimplISSAPIPropria*>(p.get()), nullptr);
  }
}

// The emission and a cancellation event through the national paths, each
// packed document signed and verified, the DPS valid; the event reply's
// empty list is a cancelled note.
TEST_F(ProvedorSimplISSAPI, EmissaoEEventoNosCaminhosNacionais) {
  Configurar(servidor.URLNFSe("rest/simpliss_api"));
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Link, kChave);
  TpedRegEvento& ped = Evento(TtpEvento::teCancelamento, 1, 3);
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);
  EXPECT_TRUE(ws.EnviarEvento.SucessoCanc);
  EXPECT_EQ(ws.EnviarEvento.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(ped.nPedRegEvento, 1);
  EXPECT_EQ(ped.ID, kChave + "101101");
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["operacao"], "GerarNfse");
  EXPECT_EQ(pedidos[0]["valido"], true) << pedidos[0]["erro_xsd"];
  EXPECT_EQ(pedidos[1]["operacao"], "EnviarEvento");
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  }
  const std::string ev = pedidos[1]["mensagem"];
  EXPECT_NE(ev.find("<infPedReg Id=\"PRE" + kChave + "101101\">"), std::string::npos) << ev;
  EXPECT_NE(ev.find("<CNPJAutor>06157250000116</CNPJAutor>"), std::string::npos) << ev;
  EXPECT_NE(ev.find("<xMotivo>Valor &amp; &lt;errado&gt;</xMotivo>"), std::string::npos) << ev;
  EXPECT_EQ(ev.find("nPedRegEvento"), std::string::npos) << ev;
}

// The motive of each kind of event, the author by the issuer's document,
// and the missing key refused before anything is sent.
TEST_F(ProvedorSimplISSAPI, PedidoDeEventoPorTipo) {
  Configurar(servidor.URLNFSe("servico"), "123.456.789-09");
  servidor.DefinirRespostaNFSe(200, "{\"Erros\":[]}", "application/json");
  const struct {
    TtpEvento tipo;
    int cMotivo;
    std::string trecho;
  } casos[] = {
      {TtpEvento::teRejeicaoTomador, 2,
       "<e203206><xDesc>" + tpEventoToDesc(TtpEvento::teRejeicaoTomador) +
           "</xDesc><infRej><cMotivo>2</cMotivo><xMotivo>Valor &amp; &lt;errado&gt;</xMotivo></infRej></e203206>"},
      {TtpEvento::teCancelamentoSubstituicao, 1,
       "</xDesc><cMotivo>01</cMotivo><xMotivo>Valor &amp; &lt;errado&gt;</xMotivo><chSubstituta>"},
      {TtpEvento::teCancelamento, 1, "</xDesc><cMotivo>1</cMotivo><xMotivo>"},
      {TtpEvento::teConfirmacaoTomador, 1, "</xDesc></e203202>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(tpEventoToStr(c.tipo));
    Evento(c.tipo, c.cMotivo, 0);
    provedor->EnviarEvento();
    // What was sent: the request packed in its member.
    const auto corpo = nlohmann::json::parse(nfse.WebService().EnviarEvento.XmlEnvio());
    const std::string xml = vero::foundation::DeCompress(
        vero::foundation::DecodeBase64(corpo["pedidoRegistroEventoXmlGZipB64"].get<std::string>()));
    EXPECT_NE(xml.find(c.trecho), std::string::npos) << xml;
    EXPECT_NE(xml.find("<CPFAutor>12345678909</CPFAutor>"), std::string::npos) << xml;
    EXPECT_EQ(nfse.WebService().EnviarEvento.InfEvento().pedRegEvento().nPedRegEvento, 1);
    EXPECT_EQ(servidor.Pedidos().back().value("caminho", ""), "/nfse/servico/nfse/" + kChave + "/eventos");
    EXPECT_EQ(servidor.Pedidos().back().value("metodo", ""), "POST");
  }
  const size_t antes = servidor.Pedidos().size();
  for (const char* chave : {"", "a/../b"}) {
    Evento(TtpEvento::teCancelamento, 1, 0).chNFSe = chave;
    provedor->EnviarEvento();
    EXPECT_EQ(ErrosDaRespostaNFSe(nfse.WebService().EnviarEvento), "X004 Nenhum Evento adicionado ao componente\n")
        << chave;
  }
  EXPECT_EQ(servidor.Pedidos().size(), antes);
}

// The client's clean-up: a bare text becomes the national error reply, a
// PDF and JSON pass, an escaped XML answer comes out as XML.
TEST(SimplISSAPIRetorno, LimpezaDoCliente) {
  const auto erro = nlohmann::json::parse(TratarRetornoSimplISSAPIPropria("Erro interno"));
  ASSERT_TRUE(erro["erros"].is_array());
  EXPECT_EQ(erro["erros"][0]["codigo"], "E9999");
  EXPECT_EQ(erro["erros"][0]["descricao"], "Erro interno");
  EXPECT_EQ(erro["chaveAcesso"], "");
  const std::string pdf = "%PDF-1.4\n&lt;x&gt;\n";
  EXPECT_EQ(TratarRetornoSimplISSAPIPropria(pdf), pdf);
  EXPECT_EQ(TratarRetornoSimplISSAPIPropria("{\"a\":1}"), "{\"a\":1}");
  EXPECT_EQ(TratarRetornoSimplISSAPIPropria("<?xml version=\"1.0\"?>&lt;ns2:r&gt; &lt;a&gt;1&lt;/a&gt;&lt;/ns2:r&gt;"),
            "<r><a>1</a></r>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
