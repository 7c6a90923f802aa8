// RLZ's own API for the national model, made by the factory for an RLZ
// city with the own-API flag, against the stand-in of the national REST
// services at the city's address: the signed DPS packed in JSON, the DPS
// query, the cancellation event, and answers that are not the service's.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/";

// The packed document of a JSON request body, inflated by python's gzip.
std::string Inflar(const std::string& corpo, const std::string& membro) {
  // The body goes through a file rather than the command line, so its quotes and length can't
  // disturb the shell. The member name is pasted into the command as it is and must stay a plain
  // identifier.
  ts::TToolSandbox dir("nfse-rlz-api-inflar");
  dir.Write("corpo.json", corpo);
  // Undoes the packing in reverse order: JSON member, base64, gzip. Writing to stdout.buffer adds
  // no line break, which lets the caller compare the result with the original document byte for
  // byte.
  const auto r = dir.Run("python3 -c \"import json,gzip,base64,sys; sys.stdout.buffer.write(gzip.decompress("
                         "base64.b64decode(json.load(open('corpo.json'))['" +
                         membro + "'])))\"");
  // A missing member or a body that isn't gzip makes python exit with an error; the empty string
  // returned then fails the caller's search for text.
  return r.exitCode == 0 ? r.output : std::string();
}

class ProvedorRLZAPI : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    const std::string ini = pasta.Path("servicos.ini");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is handed to the component. The section number must equal the code given to
    // SetCodigoMunicipio below.
    std::ofstream(ini) << "[5107958]\nNome=Tangara da Serra\nUF=MT\nProvedor=RLZ\nVersao=1.01\nParams=APIPropria:\n"
                       << "HomRecepcionar=" << servidor.URLNFSe("nacional") << "\n";
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    conf.Arquivos().SetPathSchemas(kEsquemas);
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.WebServices().SetUF("MT");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.Geral().SetCodigoMunicipio(5107958);
    // The cast gives null if the factory chose another provider. A fatal failure in SetUp keeps
    // the test body from running, so the tests use provedor without checking it.
    provedor = dynamic_cast<TVozuNFSeProviderRLZAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // A DPS number the stand-in has not seen in this program.
  static std::string Proximo() {
    // Static, so the count goes on across tests although each has a new fixture: the first number
    // handed out is 701, the next 702.
    static int numero = 700;
    return std::to_string(++numero);
  }
  void Emitir() {
    // Without this the notes of an earlier call would be sent again along with the new one.
    nfse.NotasFiscais().Clear();
    PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), Proximo());
    provedor->Emite();
  }
  std::vector<nlohmann::json> PedidosNacionais() const {
    std::vector<nlohmann::json> r;
    // Keeps the order of arrival, so back() is the latest request. The result is a copy: requests
    // made later appear only after another call.
    for (auto& p : servidor.Pedidos())
      if (p.value("rota", "") == "/nfse/nacional") r.push_back(p);
    return r;
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  // Declared before nfse and so destroyed after it, since the component is configured with paths
  // inside this folder.
  ts::TToolSandbox pasta{"vero-nfse-rlz-api"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderRLZAPIPropria* provedor = nullptr;
};

// The national writer and reader under RLZ's names.
TEST_F(ProvedorRLZAPI, LeiauteNacional) {
  TNFSe n;
  EXPECT_NE(dynamic_cast<TNFSeW_PadraoNacional*>(provedor->CriarGeradorXml(n).get()), nullptr);
  EXPECT_NE(dynamic_cast<TNFSeR_PadraoNacional*>(provedor->CriarLeitorXml(n).get()), nullptr);
}

TEST_F(ProvedorRLZAPI, EmiteConsultaECancelaComoONacional) {
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // For this provider the emission leaves the access key in Link. It is copied because the query
  // and the cancellation below both depend on it.
  const std::string chave = e.Link;
  EXPECT_EQ(chave.size(), 50u) << chave;
  auto pedidos = PedidosNacionais();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["metodo"], "POST");
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/nacional/nfse");
  EXPECT_EQ(pedidos[0]["tipo"], "application/json");
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  // What travelled must be exactly the XML stored in the note, not merely an equivalent one, as
  // any change would break its signature.
  EXPECT_EQ(Inflar(pedidos[0]["corpo"], "dpsXmlGZipB64"), nota.XmlRps);
  EXPECT_NE(nota.XmlNfse.find("<nNFSe>" + e.NumeroNota + "</nNFSe>"), std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  // The query takes the DPS identifier that the emission left in IdNota, not the short number from
  // Proximo(); it becomes the last part of the path checked below.
  rps.NumeroRps = e.IdNota;
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  EXPECT_EQ(rps.IdNota, chave);
  EXPECT_EQ(PedidosNacionais().back()["caminho"], "/nfse/nacional/dps/" + e.IdNota);

  TNFSeEnviarEventoResponse& ev = nfse.WebService().EnviarEvento;
  TpedRegEvento& ped = ev.InfEvento().pedRegEvento();
  ped.chNFSe = chave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  // Characters with a meaning in XML, to prove that the caller's text is escaped before the event
  // is packed.
  ped.xMotivo = "Servico & valor <errados> \"ditos\"";
  provedor->EnviarEvento();
  ASSERT_TRUE(ev.Sucesso) << ErrosDaRespostaNFSe(ev);
  // Fetched again because the earlier vector doesn't hold the query and the event.
  pedidos = PedidosNacionais();
  EXPECT_EQ(pedidos.back()["caminho"], "/nfse/nacional/nfse/" + chave + "/eventos");
  const std::string pedido = Inflar(pedidos.back()["corpo"], "pedidoRegistroEventoXmlGZipB64");
  // The text searched for stops before the quoted word, so either way of writing the quotes is
  // accepted.
  EXPECT_NE(pedido.find("Servico &amp; valor &lt;errados&gt; "), std::string::npos) << pedido;
}

// Answers that are no answer of the service: errors, never a success.
TEST_F(ProvedorRLZAPI, RespostasRuinsSaoErro) {
  for (const char* modo : {"naoJson", "404", "vazio", "plataforma"}) {
    SCOPED_TRACE(modo);
    // The fault must be in place before Emitir(), which sends a new DPS number each round, so a
    // repeated number can't be the cause of the error.
    servidor.DefinirFalhas({{"nfse_nacional", {{"modo", modo}}}});
    Emitir();
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    EXPECT_FALSE(e.Sucesso);
    EXPECT_GE(e.Erros().Count(), 1);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
