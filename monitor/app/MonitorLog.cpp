#include "monitor/app/MonitorLog.h"

#include "foundation/runtime/SysUtils.h"
#include "monitor/command/VozuCmd.h"

namespace vero::monitor {

namespace {

// Found by the parsed object and method, so blanks around the point, the
// letter case or a name inside another command's text change nothing. An
// empty object stands for every family: the generic certificate command is
// reached through VOZU and the document families alike.
constexpr TComandoMascarado kMascarados[] = {
    {"CNPJ", "SETPROVEDOR", "CNPJ.SetProvedor(", "pmm"},
    {"BOLETO", "GERARPDFCOMSENHA", "BOLETO.GerarPDFComSenha(", "mp"},
    {"BOLETO", "GERARPDFBOLETOCOMSENHA", "BOLETO.GerarPDFBoletoComSenha(", "pm"},
    {"NFE", "SETCERTIFICADO", "NFe.SetCertificado(", "pm"},
    {"CTE", "SETCERTIFICADO", "CTe.SetCertificado(", "pm"},
    {"NFSE", "SETCERTIFICADO", "NFSe.SetCertificado(", "pm"},
    {"MDFE", "SETCERTIFICADO", "MDFE.SetCertificado(", "pm"},
    {"", "SETCERTIFICADO", ".SetCertificado(", "pm"},
    {"NFSE", "SETAUTENTICACAONFSE", "NFSE.SETAUTENTICACAONFSE(", "pmmmm"},
    {"BOLETO", "ENVIAREMAILBOLETO", "BOLETO.EnviarEmailBoleto(", "ppppm"},
};

// The secret is neither written nor enciphered: a cipher under a key kept
// beside the log could be reversed by whoever reads both.
constexpr std::string_view kMascara = "********";

}  // namespace

std::span<const TComandoMascarado> ComandosMascarados() { return kMascarados; }

std::string MascararSenha(std::string_view valor) { return valor.empty() ? std::string() : std::string(kMascara); }

std::string TextoComandoLog(const std::string& comando, const TVozuCmd& cmd) {
  const std::string objeto = vero::rtl::UpperCase(cmd.Objeto());
  const std::string metodo = vero::rtl::UpperCase(cmd.Metodo());
  const TComandoMascarado* achado = nullptr;
  for (const TComandoMascarado& m : kMascarados) {
    if (metodo == m.Metodo && (m.Objeto.empty() || objeto == m.Objeto)) {
      achado = &m;
      break;
    }
  }
  if (achado == nullptr) return comando;

  std::string texto = achado->Objeto.empty() ? objeto + std::string(achado->Exibido) : std::string(achado->Exibido);
  for (size_t i = 0; i < achado->Parametros.size(); ++i) {
    std::string valor = cmd.Params(static_cast<int>(i));
    if (achado->Parametros[i] == 'm') valor = MascararSenha(valor);
    if (i > 0) texto += ", ";
    texto += valor;
  }
  return texto + ")";
}

std::string LinhaComData(std::string_view texto, vero::rtl::TDateTime quando) {
  return vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", quando) + " - " + std::string(texto);
}

}  // namespace vero::monitor
