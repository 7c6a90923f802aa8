/*
 * Builds the RPS text by joining fixed-width records with CR LF and leaving none after the last.
 * GerarTexto prepares one TFonteRps, from which the field tables take their values, and Retencao
 * builds the short withholding records.
 */
#include "documents/nfse/layouts/ISSBarueri/ISSBarueriWriter.h"

#include "documents/nfse/layouts/ISSBarueri/ISSBarueriCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using namespace issbarueri;

namespace {

// "3", the tax's code and its amount in cents.
std::string Retencao(std::string_view codigo, double valor) {
  // The amount starts at column 4 because the type digit and the code fill columns 1 to 3, so
  // codigo must be exactly two characters.
  static constexpr TCampoFixo kValor{"Valor", 4, 15, TTipoFixo::Centavos, {}};
  return "3" + std::string(codigo) + TextoFixo(kValor, TVariant(valor));
}

}  // namespace

std::string TNFSeW_ISSBarueri::GerarTexto() {
  const TNFSe& n = *NFSe;
  TFonteRps fonte{n, {}, {}};
  // Done before the first record is generated, since the generator receives fonte and not the raw
  // note.
  fonte.Discriminacao = vero::rtl::StringReplace(n.Servico.Discriminacao, Opcoes().QuebraLinha,
                                                 Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll);
  const std::string crlf = "\r\n";
  std::string texto = GerarRegistroFixo<TFonteRps>(fonte, kRps, kTamanhoRps);

  const TValores& v = n.Servico.Valores;
  const auto sim = TnfseSimNao::snSim;
  // A tax needs both its flag and a positive amount; a flagged tax of 0 adds no record. "VN" has
  // no flag, so ValorDespesas alone decides.
  const struct {
    bool Retido;
    double Valor;
    const char* Codigo;
  } retencoes[] = {
      {v.RetidoIr == sim, v.ValorIr, "01"},         {v.RetidoPis == sim, v.ValorPis, "02"},
      {v.RetidoCofins == sim, v.ValorCofins, "03"}, {v.RetidoCsll == sim, v.ValorCsll, "04"},
      {v.RetidoCpp == sim, v.ValorCpp, "05"},       {true, v.ValorDespesas, "VN"},
  };
  for (const auto& r : retencoes)
    if (r.Retido && r.Valor > 0) texto += crlf + Retencao(r.Codigo, r.Valor);

  if (Provider.GetConfigGeral().Params.TemParametro("PMB004")) {
    std::string uf;
    // Filled only now, so the detail record above was built without it. The state returned in uf
    // is not used.
    fonte.NomeMunicipioDest = ObterNomeMunicipio(n.IBSCBS.dest.Endereco.endNac.CodigoMunicipio, uf);
    texto += crlf + GerarRegistroFixo<TFonteRps>(fonte, kReforma, kTamanhoReforma);
    texto += crlf + GerarRegistroFixo<TFonteRps>(fonte, kDestinatario, kTamanhoDestinatario);
  }
  return texto;
}

}  // namespace vero::documents::nfse
