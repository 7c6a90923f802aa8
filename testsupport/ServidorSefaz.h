#pragma once
// The stand-in of the tax authorities' web services (sefaz/servidor_sefaz.py)
// for the tests of every document family: HTTPS with a client certificate on
// 127.0.0.1, a server certificate from a test authority made here with the
// openssl command, a second listener with a certificate from another
// authority, faults on request and a record of the requests. One per test
// program, started on first use.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/PedidosGravados.h"
#include "testsupport/ProcessoServidor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

// The client certificate the stand-in trusts (an e-CNPJ style test
// certificate, 06.157.250/0001-16) and its password.
inline std::string CertificadoClienteSefaz() {
  return std::string(VERO_TESTDATA_DIR) +
         "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
}
inline constexpr const char* cSenhaClienteSefaz = "minhasenha";
inline constexpr const char* cCNPJClienteSefaz = "06157250000116";

inline std::string PastaSchemasNFe() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4/";
}
// The newer package, which the stand-in also takes a note by.
inline std::string PastaSchemasNFe010() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/";
}

// The CT-e schema packages, side by side.
inline std::string PastaSchemasCTe() { return std::string(VERO_TESTDATA_DIR) + "/xsd-cte"; }
inline std::string PastaSchemasMDFe() { return std::string(VERO_TESTDATA_DIR) + "/xsd-mdfe"; }

class TServidorSefaz {
  // The banks' assertion grant verifies with python3-jwt, which only the
  // system's interpreter has: a test of it names that one (VERO_PYTHON_SEFAZ).
#ifdef VERO_PYTHON_SEFAZ
  static constexpr const char* cPython = VERO_PYTHON_SEFAZ;
#else
  static constexpr const char* cPython = "python3";
#endif

 public:
  static TServidorSefaz& Instancia() {
    static TServidorSefaz servidor;
    return servidor;
  }

  // The authority that signed the good listener's certificate.
  std::string ArquivoAC() const { return fPasta.Path("ac.crt"); }
  // The client certificates the stand-in trusts (PEM), also the signers'.
  std::string ArquivoClientes() const { return fPasta.Path("clientes.pem"); }
  int Porta() const { return fProcesso->Porta(0); }
  int PortaCertificadoErrado() const { return fProcesso->Porta(1); }
  // The good certificate; a client certificate taken only when offered.
  int PortaCertificadoOpcional() const { return fProcesso->Porta(2); }
  const std::filesystem::path& Pasta() const { return fPasta.Dir(); }
  std::string URL(const std::string& AServico, bool ACertificadoErrado = false) const {
    return "https://127.0.0.1:" + std::to_string(ACertificadoErrado ? fProcesso->Porta(1) : fProcesso->Porta(0)) + "/ws/" + AServico +
           ".asmx";
  }

  // A service table whose sections NFe_SP_H, NFCe_SP_H, NFe_AN_H, NFe_SVRS_H
  // and NFCe_SVRS_H name the stand-in for every 4.00 service (and NFe_MT_H
  // for the registry).
  std::string TabelaServicos(bool ACertificadoErrado = false) const {
    static const char* const servicos[][2] = {
        {"NfeStatusServico_4.00", "NFeStatusServico4"},   {"NfeAutorizacao_4.00", "NFeAutorizacao4"},
        {"NfeRetAutorizacao_4.00", "NFeRetAutorizacao4"}, {"NfeConsultaProtocolo_4.00", "NFeConsultaProtocolo4"},
        {"NfeInutilizacao_4.00", "NFeInutilizacao4"},     {"RecepcaoEvento_4.00", "NFeRecepcaoEvento4"},
        {"NfeConsultaCadastro_4.00", "CadConsultaCadastro4"}};
    std::string texto;
    for (const char* secao : {"NFe_SP_H", "NFCe_SP_H", "NFe_SVRS_H", "NFCe_SVRS_H"}) {
      texto += std::string("[") + secao + "]\n";
      for (const auto& s : servicos) texto += std::string(s[0]) + "=" + URL(s[1], ACertificadoErrado) + "\n";
      if (std::string(secao).rfind("NFCe", 0) == 0)
        texto += "AdministrarCSCNFCe_1.00=" + URL("CscNFCe", ACertificadoErrado) + "\n";
      texto += "\n";
    }
    texto += "[NFe_AN_H]\nRecepcaoEvento_4.00=" + URL("NFeRecepcaoEvento4", ACertificadoErrado) +
             "\nNFeDistribuicaoDFe_1.00=" + URL("NFeDistribuicaoDFe", ACertificadoErrado) + "\n\n";
    // Mato Grosso's registry takes its own body element.
    texto += "[NFe_MT_H]\nNfeConsultaCadastro_4.00=" + URL("CadConsultaCadastro4", ACertificadoErrado) + "\n";
    return texto;
  }

  // A service table naming the stand-in for every CT-e service of layout
  // 4.00 (sections CTe_SP_H, CTe_SVRS_H, CTe_SVC-RS_H, CTeOS_..., GTVe_...,
  // CTeSimp_...), the national distribution, and the 3.00 ones.
  std::string TabelaServicosCTe() const {
    static const char* const servicos[][2] = {
        {"CTeStatusServico_4.00", "CTeStatusServicoV4"},      {"CTeRecepcaoSinc_4.00", "CTeRecepcaoSincV4"},
        {"CTeRecepcaoOS_4.00", "CTeRecepcaoOSV4"},            {"CTeRecepcaoGTVe_4.00", "CTeRecepcaoGTVeV4"},
        {"CTeRecepcaoSimp_4.00", "CTeRecepcaoSimpV4"},        {"CTeConsultaProtocolo_4.00", "CTeConsultaV4"},
        {"RecepcaoEvento_4.00", "CTeRecepcaoEventoV4"},       {"RecepcaoEventoAN_4.00", "CTeRecepcaoEventoV4"},
        {"CTeStatusServico_3.00", "CteStatusServico"},        {"CTeRecepcao_3.00", "CteRecepcao"},
        {"CTeRetRecepcao_3.00", "CteRetRecepcao"},            {"CTeConsultaProtocolo_3.00", "CteConsulta"},
        {"RecepcaoEvento_3.00", "CteRecepcaoEvento"},         {"RecepcaoEventoAN_3.00", "CteRecepcaoEvento"},
        {"CTeInutilizacao_3.00", "CteInutilizacao"},          {"CTeConsultaCadastro_2.00", "CadConsultaCadastro4"}};
    std::string texto;
    for (const char* modelo : {"CTe", "CTeOS", "GTVe", "CTeSimp"})
      for (const char* uf : {"SP", "SVRS", "SVC-RS", "SVC-SP", "MT"}) {
        texto += std::string("[") + modelo + "_" + uf + "_H]\n";
        for (const auto& s : servicos) texto += std::string(s[0]) + "=" + URL(s[1]) + "\n";
        texto += "URL-QRCode=http://127.0.0.1/cte/qrCode\n\n";
      }
    for (const char* modelo : {"CTe", "CTeOS", "GTVe", "CTeSimp"})
      texto += std::string("[") + modelo + "_AN_H]\nCTeDistribuicaoDFe_1.00=" + URL("CTeDistribuicaoDFe") + "\n\n";
    return texto;
  }

  // The MDF-e services of every State's homologation section.
  std::string TabelaServicosMDFe() const {
    static const char* const servicos[][2] = {
        {"MDFeStatusServico_3.00", "MDFeStatusServico"}, {"MDFeRecepcaoSinc_3.00", "MDFeRecepcaoSinc"},
        {"MDFeRetRecepcao_3.00", "MDFeRetRecepcao"},
        {"MDFeConsultaProtocolo_3.00", "MDFeConsulta"},  {"MDFeConsNaoEnc_3.00", "MDFeConsNaoEnc"},
        {"RecepcaoEvento_3.00", "MDFeRecepcaoEvento"},   {"MDFeDistDFeInt_1.00", "MDFeDistribuicaoDFe"}};
    std::string texto;
    for (const char* uf : {"SP", "RS", "PR"}) {
      texto += std::string("[MDFe_") + uf + "_H]\n";
      for (const auto& s : servicos) texto += std::string(s[0]) + "=" + URL(s[1]) + "\n";
      texto += "URL-QRCode=http://127.0.0.1/mdfe/qrCode\n\n";
    }
    return texto;
  }

  // The NFS-e echo route: every request under it is recorded and answered
  // with the reply chosen last (200 and an empty SOAP envelope until then).
  std::string URLNFSe(const std::string& ANome = "servico") const {
    return "https://127.0.0.1:" + std::to_string(fProcesso->Porta(0)) + "/nfse/" + ANome;
  }
  void DefinirRespostaNFSe(int ACodigo, const std::string& ACorpo,
                           const std::string& ATipo = "text/xml; charset=utf-8") {
    nlohmann::json escolha = {{"codigo", ACodigo}, {"corpo_b64", CodificarBase64(ACorpo)}, {"tipo", ATipo}};
    fPasta.Write("nfse.tmp", escolha.dump());
    std::filesystem::rename(fPasta.Path("nfse.tmp"), fPasta.Path("nfse.json"));
  }

  // Faults by service (lower-case name without ".asmx"): {"modo": ...}.
  void DefinirFalhas(const nlohmann::json& AFalhas) {
    fPasta.Write("falhas.tmp", AFalhas.dump());
    std::filesystem::rename(fPasta.Path("falhas.tmp"), fPasta.Path("falhas.json"));
  }
  // Forgets the faults and the recorded requests.
  void Reiniciar() {
    DefinirFalhas(nlohmann::json::object());
    std::error_code semArquivo;
    std::filesystem::remove(fPasta.Path("nfse.json"), semArquivo);
    fPasta.Write("pedidos.jsonl", "");
  }

  std::vector<nlohmann::json> Pedidos() const { return LerPedidosGravados(fPasta.Path("pedidos.jsonl")); }

 private:
  static std::string CodificarBase64(const std::string& ADados) {
    static const char* const alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    size_t i = 0;
    for (; i + 2 < ADados.size(); i += 3) {
      const unsigned v = (static_cast<unsigned char>(ADados[i]) << 16) |
                         (static_cast<unsigned char>(ADados[i + 1]) << 8) | static_cast<unsigned char>(ADados[i + 2]);
      r += {alfabeto[v >> 18], alfabeto[(v >> 12) & 63], alfabeto[(v >> 6) & 63], alfabeto[v & 63]};
    }
    if (i + 1 == ADados.size()) {
      const unsigned v = static_cast<unsigned char>(ADados[i]) << 16;
      r += {alfabeto[v >> 18], alfabeto[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == ADados.size()) {
      const unsigned v = (static_cast<unsigned char>(ADados[i]) << 16) | (static_cast<unsigned char>(ADados[i + 1]) << 8);
      r += {alfabeto[v >> 18], alfabeto[(v >> 12) & 63], alfabeto[(v >> 6) & 63], '='};
    }
    return r;
  }

  TServidorSefaz() : fPasta("vero-sefaz") {
    fPasta.Write("servidor.ext", "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const std::string ac = " -days 2 -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign";
    fPasta.Must("openssl req -x509 " + ec + " -keyout ac.key -out ac.crt -subj '/CN=AC Teste Sefaz'" + ac +
                " && openssl req -x509 " + ec + " -keyout outra.key -out outra.crt -subj '/CN=Outra AC'" + ac +
                " && openssl req " + ec + " -keyout servidor.key -out servidor.csr -subj '/CN=127.0.0.1'" +
                " && openssl x509 -req -in servidor.csr -CA ac.crt -CAkey ac.key -CAcreateserial -out servidor.crt"
                " -days 2 -extfile servidor.ext && openssl req " + ec +
                " -keyout errado.key -out errado.csr -subj '/CN=127.0.0.1'"
                " && openssl x509 -req -in errado.csr -CA outra.crt -CAkey outra.key -CAcreateserial"
                " -out errado.crt -days 2 -extfile servidor.ext && openssl pkcs12 -in '" +
                CertificadoClienteSefaz() + "' -passin pass:" + cSenhaClienteSefaz +
                " -nokeys -clcerts -out clientes.pem");
    Reiniciar();

    std::filesystem::path aqui(__FILE__);
    // A compiler cache may leave the path relative to the build folder,
    // where the compiler ran.
#ifdef VERO_BINARY_DIR
    if (aqui.is_relative()) aqui = std::filesystem::path(VERO_BINARY_DIR) / aqui;
#endif
    const std::string script = (aqui.parent_path() / "sefaz" / "servidor_sefaz.py").string();
    const std::string pasta = fPasta.Dir().string();
    const std::string xsd = PastaSchemasNFe();
    const std::string xsd010 = PastaSchemasNFe010();
    // Both listeners are up once it tells their ports; it ends when its
    // input closes.
    fProcesso = std::make_unique<TProcessoServidor>(
        std::vector<std::string>{cPython, script, pasta, xsd, xsd010, PastaSchemasCTe(), PastaSchemasMDFe()}, fPasta.Dir() / "saida.txt", "PORTAS", true);
    if (fProcesso->Portas().size() != 3) throw std::runtime_error("sefaz stand-in did not start");
  }

  TToolSandbox fPasta;
  std::unique_ptr<TProcessoServidor> fProcesso;
};

}  // namespace vero::testsupport
