#include "monitor/app/AvisosConfiguracao.h"

#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

constexpr TAvisoMarca kMarcasDFe[] = {
    {"imgErrCertificado", "- Certificado não configurado (Menu: DFE / CERTIFICADOS)"},
    {"imgErrWebServer", "- WebService não configurado (Menu: DFE / WEBSERVICES) "},
};
constexpr TAvisoMarca kMarcasSAT[] = {{"imgErrSAT", "- Falha nas configurações SAT (Menu: SAT)"}};
constexpr TAvisoMarca kMarcasEmail[] = {{"imgErrEmail", "- Falha nas configurações de e-mail (Menu: E-MAIL)"}};
constexpr TAvisoMarca kMarcasBoleto[] = {
    {"imgErrCNPJBoleto", "- Falha nas configurações de Boleto (Menu: BOLETO / CEDENTE)"}};

constexpr TAvisoFamilia kAvisos[] = {
    {"NFE", kMarcasDFe},   {"CTE", kMarcasDFe},     {"MDFE", kMarcasDFe},    {"ESOCIAL", kMarcasDFe},
    {"REINF", kMarcasDFe}, {"GNRE", kMarcasDFe},    {"BPE", kMarcasDFe},     {"NFSE", kMarcasDFe},
    {"GTIN", kMarcasDFe},  {"SAT", kMarcasSAT},     {"EMAIL", kMarcasEmail}, {"BOLETO", kMarcasBoleto},
};

}  // namespace

std::span<const TAvisoFamilia> AvisosConfiguracao() { return kAvisos; }

std::string TextoAvisoConfiguracao(std::string_view familia,
                                   const std::function<bool(std::string_view marca)>& marcaVisivel) {
  for (const TAvisoFamilia& f : kAvisos) {
    if (f.Familia != familia) continue;
    std::string texto;
    for (const TAvisoMarca& m : f.Marcas) {
      if (marcaVisivel(m.Marca)) texto += "\r\n" + std::string(m.Texto);
    }
    texto = vero::rtl::Trim(texto);
    return texto.empty() ? std::string() : "ALERTA: " + texto;
  }
  return {};
}

void TFrmVeroRevaruz::AvisarConfiguracao(const TVozuCmd& cmd) {
  std::string aviso = TextoAvisoConfiguracao(cmd.Objeto(), [this](std::string_view marca) {
    const TControle* c = fControles.Encontrar(marca);
    return c != nullptr && c->Visible();
  });
  if (!aviso.empty()) GravarLog(aviso);
}

void TFrmVeroRevaruz::AvisarComunicacao() {
  if (imgErrComunicacao.Visible()) GravarLog("ALERTA- Configure a forma de Integração TCP/IP ou TXT (Menu: MONITOR)");
}

}  // namespace vero::monitor
