/*
 * Builds the parts of the SigCorp 2.04 request that differ from the shared ABRASFv2 writer. The
 * service group is made from the amounts plus a table of rows whose order is the element order.
 * The declaration is the base one with a group added at its end, and the works group is made from
 * a code or an address.
 */
#include "documents/nfse/layouts/SigCorp/SigCorpWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/SigCorp/SigCorpCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using namespace abrasfv2;  // NOLINT: the layout's rows

// Fixed occurrences, the federal withholding flags after IssRetido, the NBS
// code twice.
constexpr TLinhaV2 kServicoSigCorp[] = {
    Ocorrendo(kIssRetido, 1),
    Linha({"PisRetido", "#15", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoPis>}, "Valor do PIS"}),
    Linha({"CofinsRetido", "#15", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoCofins>}, "Valor do PIS"}),
    Linha({"CsllRetido", "#15", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoCsll>}, "Valor do PIS"}),
    Ocorrendo(kResponsavelRetencao, 0),
    Ocorrendo(kItemListaServico, 1),
    Ocorrendo(ComTamanho(kCodigoCnae, 1, 9), 0),
    Ocorrendo(kCodigoTributacaoMunicipio, 0),
    Ocorrendo(kCodigoNbsComoEsta, 0),
    Ocorrendo(kDiscriminacao, 1),
    Ocorrendo(kCodigoMunicipio, 1),
    kCodigoPaisServico,
    Ocorrendo(kExigibilidadeISS, 1),
    Ocorrendo(kMunicipioIncidencia, 0),
    Ocorrendo(kNumeroProcesso, 0),
    Linha({"cNBS", "#32", F::fcTexto, 1, 9, 0, {}, {[](const W& w) { return TVariant(Servico(w).CodigoNBS); }}, ""}),
};

}  // namespace

void TNFSeW_SigCorp204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  // Runs after the base configuration, so the settings filed under this class name have the last
  // word.
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SigCorp204::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  // Whatever the note's group holds.
  no->AppendChild(GerarXMLIBSCBSNFSe());
  // The base has already put its children in, so the appended group is the last one.
  return no;
}

// Written whatever GerarDetalhesServico says.
std::unique_ptr<TVozuXmlNode> TNFSeW_SigCorp204::GerarServico() {
  auto no = CreateElement("Servico");
  // The amounts group goes in ahead of the rows; children keep the order in which they are added.
  Anexar(*no, GerarValores());
  GerarLinhas(*no, kServicoSigCorp);
  return no;
}

// The works' code, else its address; its ART is not written.
std::unique_ptr<TVozuXmlNode> TNFSeW_SigCorp204::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  // A works code settles the matter: the address is then not written, even if the note has one.
  if (!c.CodigoObra.empty()) {
    auto obra = CreateElement("Obra");
    obra->AppendChild(AddCampo(F::fcTexto, "#51", "CodigoObra", 1, 15, 1, c.CodigoObra, "Código da Obra"));
    return obra;
  }
  // The street alone decides. With a number or postcode but no street there is no works group, and
  // the null result tells the caller so.
  if (c.Endereco.Endereco.empty()) return nullptr;
  auto obra = CreateElement("Obra");
  obra->AppendChild(GerarGrupo(*this, "EnderecoObra", c.Endereco, sigcorp::kEnderecoObra));
  return obra;
}

}  // namespace vero::documents::nfse
