#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/CTeMonitor.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MDFeMonitor.h"
#include "monitor/app/NFSeMonitor.h"
#include "monitor/app/VariaveisEmail.h"

namespace vero::monitor {

namespace {

using vero::documents::nfe::TNFe;

std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("dd/mm/yyyy", d); }

constexpr TVariavelEmail<TNFe> kVariaveisNFe[] = {
    {"[EmitNome]", [](const TNFe& n) { return n.emit.xNome; }},
    {"[EmitFantasia]", [](const TNFe& n) { return n.emit.xFant; }},
    {"[EmitCNPJCPF]", [](const TNFe& n) { return n.emit.CNPJCPF; }},
    {"[EmitIE]", [](const TNFe& n) { return n.emit.IE; }},
    {"[DestNome]", [](const TNFe& n) { return n.dest.xNome; }},
    {"[DestCNPJCPF]", [](const TNFe& n) { return n.dest.CNPJCPF; }},
    {"[DestIE]", [](const TNFe& n) { return n.dest.IE; }},
    {"[ChaveNFe]", [](const TNFe& n) { return n.procNFe.chNFe; }},
    {"[SerieNF]", [](const TNFe& n) { return vero::rtl::FormatFloat("000", n.ide.serie); }},
    {"[NumeroNF]", [](const TNFe& n) { return vero::rtl::FormatFloat("000000000", n.ide.nNF); }},
    {"[ValorNF]", [](const TNFe& n) { return vero::rtl::FormatFloat("0.00", n.total.ICMSTot.vNF.ToDouble()); }},
    {"[dtEmissao]", [](const TNFe& n) { return Data(n.ide.dEmi); }},
    {"[dtSaida]", [](const TNFe& n) { return Data(n.ide.dSaiEnt); }},
    {"[hrSaida]", [](const TNFe& n) { return vero::rtl::FormatDateTime("hh:nn:ss", n.ide.hSaiEnt); }},
};

}  // namespace

std::string SubstituirVariaveisNFe(vero::documents::nfe::TVozuNFe& nfe, const std::string& modelo) {
  auto& notas = nfe.NotasFiscais();
  return SubstituirVariaveisEmail(modelo, notas.Count() > 0 ? &notas.Items(0).NFe() : nullptr, kVariaveisNFe);
}

void TFrmVeroRevaruz::SubstituirVariaveisNFe(std::string& resultado, const std::string& modelo) {
  resultado = vero::monitor::SubstituirVariaveisNFe(NFe(), modelo);
}

void TFrmVeroRevaruz::SubstituirVariaveisCTe(std::string& resultado, const std::string& modelo) {
  resultado = vero::monitor::SubstituirVariaveisCTe(*Componente<vero::documents::cte::TViriZIr>("CTE"), modelo);
}

void TFrmVeroRevaruz::SubstituirVariaveisMDFe(std::string& resultado, const std::string& modelo) {
  resultado = vero::monitor::SubstituirVariaveisMDFe(*Componente<vero::documents::mdfe::TVozuMDFe>("MDFE"), modelo);
}

void TFrmVeroRevaruz::SubstituirVariaveisNFSe(std::string& resultado, const std::string& modelo) {
  resultado = vero::monitor::SubstituirVariaveisNFSe(*Componente<vero::documents::nfse::TVozuNFSeX>("NFSE"), modelo);
}

}  // namespace vero::monitor
