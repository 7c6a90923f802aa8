/*
 * Fills the cancellation model group by group through one TLeitor, whose current group is moved by
 * the LerGrupo calls. The model is emptied first, so a group absent from the text leaves its
 * cleared values. Field tables drive most reads; identification, address, observations and
 * signature go through the helpers shared with the sale.
 */
#include "documents/sat/vknCFeCancR.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "documents/sat/vknCFeR.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using vero::documents::LerCampos;
using namespace campos;

}  // namespace

bool TCFeCancR::LerXml() {
  auto& L = fLeitor;
  auto& c = fCFeCanc;
  c.Clear();
  L.SetArquivo(NormalizarTags(L.Arquivo()));

  if (!L.LerGrupo(1, "infCFe").empty()) {
    // Attributes come from the current group, so these reads must precede the next LerGrupo.
    c.infCFe.ID = leitura::IdCFe(L);
    c.infCFe.versao = vero::foundation::TextoParaFloatDef(L.LerAtributo("versao").AsString(), 0);
    c.infCFe.chCanc = L.LerAtributo("chCanc").AsString();
    LerCampos(L, c.infCFe, kInfCFeCanc);
  }

  if (!L.LerGrupo(1, "ide").empty()) LerCampos(L, c.ide, kIdeCanc);

  if (!L.LerGrupo(1, "emit").empty()) {
    auto& e = c.Emit;
    e.CNPJ = L.LerCNPJCPF();
    LerCampos(L, e, kEmitCanc);
    leitura::LerEnderEmit(L, 2, e.enderEmit);
  }

  if (!L.LerGrupo(1, "dest").empty()) c.Dest.CNPJCPF = L.LerCNPJCPF();
  if (!L.LerGrupo(1, "total").empty()) LerCampos(L, c.Total, kTotalCanc);

  if (!L.LerGrupo(1, "infAdic").empty()) {
    leitura::LerObservacoes(L, 2, c.InfAdic.obsFisco, nullptr);
  }

  leitura::LerSignature(L, L.Arquivo(), c.Signature);
  return true;
}

}  // namespace vero::documents::sat
