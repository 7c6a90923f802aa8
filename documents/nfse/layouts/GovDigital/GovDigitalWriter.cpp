/*
 * Extends the ABRASF 2.0x RPS in two steps. The 2.00 class appends service and PIS/COFINS elements
 * to the nodes built by the base, in the order of the calls. The 2.01 class inherits that and
 * builds the event group, which identifies the event either by its id or by an address.
 */
#include "documents/nfse/layouts/GovDigital/GovDigitalWriter.h"

#include <string>

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/GovDigital/GovDigitalCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

constexpr int32_t kCodigoPaisBrasil = 1058;

}  // namespace

// 2.00's row, for 2.01 too (which has none of its own).
void TNFSeW_GovDigital200::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, "TNFSeW_GovDigital200");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GovDigital200::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  const TDadosServico& s = NFSe->Servico;
  // With country 1058, MunicipioPrestacao has occurrence 1 and CClassTribReg is added. With
  // another code, or none, the municipality has occurrence 0 and CClassTribReg is not added.
  const bool noBrasil = s.CodigoPais == kCodigoPaisBrasil;
  Anexar(*no, AddCampo(F::fcInteiro, "#32", "MunicipioPrestacao", 7, 7, noBrasil ? 1 : 0, s.cMunPrestacao, ""));
  Anexar(*no, AddCampo(F::fcInteiro, "#41", "PaisPrestacao", 4, 4, 0, s.CodigoPais, ""));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "CodigoNBS", 1, 9, 0, s.CodigoNBS, ""));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "CIndOp", 6, 6, 0, s.cIndOp, ""));
  if (noBrasil) Anexar(*no, AddCampo(F::fcTexto, "#32", "CClassTribReg", 6, 6, 0, s.cClassTrib, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GovDigital200::GerarValores() {
  auto no = TNFSeW_ABRASFv2::GerarValores();
  const TValores& v = NFSe->Servico.Valores;
  // The CST and the withholding type are sent only when PIS or COFINS has a positive amount.
  if (v.ValorPis <= 0 && v.ValorCofins <= 0) return no;
  const std::string cst = conv::CSTPisToStr(v.CSTPis);
  Anexar(*no, AddCampo(F::fcTexto, "#1", "CST", 2, 2, 0, cst, ""));
  // No withholding for the situations without PIS/COFINS to withhold.
  const int codigo = vero::rtl::StrToIntDef(cst, 0);
  if (codigo != 0 && codigo != 8 && codigo != 9)
    Anexar(*no, AddCampo(F::fcTexto, "#1", "TpRetPisCofins", 1, 1, 0, conv::tpRetPisCofinsToStr(v.tpRetPisCofins), ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GovDigital201::GerarEvento() {
  const TEvento& e = NFSe->Servico.Evento;
  // The name decides whether there is an event; without it the result is null, whatever else is
  // filled.
  if (e.xNome.empty()) return nullptr;
  auto no = GerarGrupo(*this, "AtvEvento", e, govdigital::kEvento);
  // Id and address exclude each other: when the id is filled, the address is not written even if
  // present.
  if (!e.idAtvEvt.empty())
    Anexar(*no, AddCampo(F::fcTexto, "#1", "IdAtvEv", 1, 30, 1, e.idAtvEvt, ""));
  else
    Anexar(*no, GerarEnderecoEvento());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_GovDigital201::GerarEnderecoEvento() {
  const TEndereco& e = NFSe->Servico.Evento.Endereco;
  auto no = GerarGrupo(*this, "Endereco", e, govdigital::kEnderecoEvento);
  // The country goes out as stored, 1058 for Brazil, with no ISO conversion.
  Anexar(*no, AddCampo(F::fcTexto, "#1", "CodigoPais", 1, 4, 1, std::to_string(e.CodigoPais), ""));
  // A foreign address carries its state, province or region.
  if (e.UF.empty())
    Anexar(*no, AddCampo(F::fcTexto, "#1", "Cep", 8, 8, 1, e.CEP, ""));
  else
    Anexar(*no, GerarEnderecoExteriorEvento());
  return no;
}

// EndExt is nested in Endereco and reads the same address record as its parent.
std::unique_ptr<TVozuXmlNode> TNFSeW_GovDigital201::GerarEnderecoExteriorEvento() {
  return GerarGrupo(*this, "EndExt", NFSe->Servico.Evento.Endereco, govdigital::kEnderecoExteriorEvento);
}

}  // namespace vero::documents::nfse
