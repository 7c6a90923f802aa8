#pragma once
// What the eSocial call tests share: the stand-in emptied of the last
// test's requests and faults, a component set up to reach it with the test
// client certificate, the requests it logged per service, and xmllint's
// verdict on an answer it built.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::testes {

inline const std::string cSchemasComunicacao =
    std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/";

// xmllint's verdict ("" when valid, else its message).
inline std::string Xmllint(const vero::testsupport::TToolSandbox& APasta, const std::string& AXml,
                           const std::string& AEsquema) {
  const std::string arquivo = APasta.Write("julgado.xml", AXml);
  const std::string saida = APasta.Path("julgado.txt");
  if (std::system(("xmllint --nonet --noout --schema '" + cSchemasComunicacao + AEsquema + "' '" + arquivo + "' 2>'" +
                   saida + "'")
                      .c_str()) == 0)
    return "";
  std::ifstream f(saida);
  std::stringstream t;
  t << f.rdbuf();
  return "xmllint: " + t.str();
}

// The text of the first element of the tag, "" when there is none.
inline std::string Campo(const std::string& AXml, const std::string& ATag) {
  std::smatch m;
  return std::regex_search(AXml, m, std::regex("<" + ATag + ">([^<]*)</" + ATag + ">")) ? m[1].str() : "";
}

// An employer event the tests sign and put in a batch.
inline std::string Evento(const std::string& ASeq) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
         "<evtInfoEmpregador Id=\"ID10615725000000020250131102030" +
         ASeq +
         "\"><ideEvento><tpAmb>2</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento></evtInfoEmpregador></eSocial>";
}

class TServicosComStandIn : public ::testing::Test {
 protected:
  explicit TServicosComStandIn(const std::string& APrefixo) : pasta(APrefixo) {}

  // Homologation over OpenSSL with the stand-in's client certificate and
  // authority; answers saved below "salvos", nothing else saved.
  void PrepararComponente(TVozuDFe& ADFe) {
    servidor.Reiniciar();
    TConfiguracoes& conf = ADFe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    ADFe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // Where the stand-in serves the employer's services.
  std::string URLBase() const {
    return "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/servicos/empregador/";
  }

  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == AServico) r.push_back(p);
    return r;
  }

  template <typename F>
  static std::string Erro(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta;
};

}  // namespace vero::documents::esocial::testes
