#include "documents/sat/vknCFeCancR.h"

#include "documents/sat/vknCFeR.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;

using leitura::Inteiro;
using leitura::Texto;

}  // namespace

bool TCFeCancR::LerXml() {
  auto& L = fLeitor;
  auto& c = fCFeCanc;
  c.Clear();
  L.SetArquivo(NormalizarTags(L.Arquivo()));

  if (!L.LerGrupo(1, "infCFe").empty()) {
    c.infCFe.ID = leitura::IdCFe(L);
    c.infCFe.versao = vero::foundation::TextoParaFloatDef(L.LerAtributo("versao").AsString(), 0);
    c.infCFe.chCanc = L.LerAtributo("chCanc").AsString();
    c.infCFe.SetdEmi(leitura::DataEmissao(L));
    c.infCFe.SethEmi(leitura::HoraEmissao(L));
  }

  if (!L.LerGrupo(1, "ide").empty()) {
    leitura::LerIde(
        L, c.ide, [&](canc::Tide& ide) { ide.mod = Inteiro(L, "mod"); }, [](canc::Tide&) {});
  }

  if (!L.LerGrupo(1, "emit").empty()) {
    auto& e = c.Emit;
    e.CNPJ = L.LerCNPJCPF();
    e.xNome = Texto(L, "xNome");
    e.xFant = Texto(L, "xFant");
    e.IE = Texto(L, "IE");
    e.IM = Texto(L, "IM");
    leitura::LerEnderEmit(L, 2, e.enderEmit);
  }

  if (!L.LerGrupo(1, "dest").empty()) c.Dest.CNPJCPF = L.LerCNPJCPF();
  if (!L.LerGrupo(1, "total").empty()) c.Total.vCFe = Money::FromDouble(L.LerCampo(F::fcDecimal2, "vCFe").AsDouble());

  if (!L.LerGrupo(1, "infAdic").empty()) {
    leitura::LerObservacoes(L, 2, c.InfAdic.obsFisco, nullptr);
  }

  leitura::LerSignature(L, L.Arquivo(), c.Signature);
  return true;
}

}  // namespace vero::documents::sat
