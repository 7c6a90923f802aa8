#pragma once

#include <gtest/gtest.h>

#include <string>

#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/bpe/VozuObjetoBPe.h"
#include "monitor/command/VozuCmd.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::bpe {

// The command object on the monitor's component, every call to the
// authorities' stand-in; each test program names its own sandbox.
class ObjetoBPeTeste : public ::testing::Test {
 public:
  explicit ObjetoBPeTeste(const std::string& prefixo) : pasta{prefixo} {}

  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetPathEvento(pasta.Path("eventos"));
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                   "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b");
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    conf.Arquivos().SetIniServicos(pasta.Write(
        "enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" +
                             base + "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                             "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base +
                             "BPeRecepcaoEvento.asmx\nURL-QRCode=https://127.0.0.1/bpe/qrcode\n"
                             "URL-ConsultaBPe=https://127.0.0.1/bpe/consulta\n"));
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  std::string Rodar(const std::string& comando) {
    TVozuCmd cmd;
    cmd.SetComando(comando);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta;
  TBPeDoMonitor bpe;
  TVozuObjetoBPe objeto{nullptr, bpe};
};

}  // namespace vero::monitor::bpe
