#include "documents/nfse/layouts/SigCorp/SigCorpWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/SigCorp/SigCorpCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

}  // namespace

void TNFSeW_SigCorp204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SigCorp204::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  // Whatever the note's group holds.
  no->AppendChild(GerarXMLIBSCBSNFSe());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SigCorp204::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  const TValores& v = s.Valores;
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  Anexar(*no, AddCampo(F::fcTexto, "#21", "IssRetido", 1, 1, 1, Provider.IssRetidoToStr(v.IssRetido),
                       "Indicador de ISS Retido"));
  Anexar(*no, AddCampo(F::fcTexto, "#15", "PisRetido", 1, 1, 0, Provider.SimNaoToStr(v.RetidoPis), "Valor do PIS"));
  Anexar(*no,
         AddCampo(F::fcTexto, "#15", "CofinsRetido", 1, 1, 0, Provider.SimNaoToStr(v.RetidoCofins), "Valor do PIS"));
  Anexar(*no, AddCampo(F::fcTexto, "#15", "CsllRetido", 1, 1, 0, Provider.SimNaoToStr(v.RetidoCsll), "Valor do PIS"));
  Anexar(*no, AddCampo(F::fcTexto, "#22", "ResponsavelRetencao", 1, 1, 0,
                       Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  Anexar(*no, AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 8, 1,
                       FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                       "Código do Item da Lista de Serviço"));
  Anexar(*no, AddCampo(F::fcTexto, "#30", "CodigoCnae", 1, 9, 0, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  Anexar(*no, AddCampo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                       "Código de Tributação"));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "CodigoNbs", 1, 9, 0, s.CodigoNBS, "Código NBS"));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, TextoComQuebras(s.Discriminacao),
                       "Discriminação do Serviço"));
  Anexar(*no, AddCampo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                       "Código do Municipio"));
  Anexar(*no, GerarCodigoPaisServico());
  Anexar(*no,
         AddCampo(F::fcInteiro, "#35", "ExigibilidadeISS", static_cast<int16_t>(TamMinExigibilidadeISS),
                  static_cast<int16_t>(TamMaxExigibilidadeISS), 1,
                  static_cast<int32_t>(vero::rtl::StrToInt64Def(Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0)),
                  "Exigibilidade ISS"));
  Anexar(*no, AddCampo(F::fcInteiro, "#36", "MunicipioIncidencia", 7, 7, 0, s.MunicipioIncidencia,
                       "Código do Município de Incidência"));
  Anexar(*no, AddCampo(F::fcTexto, "#37", "NumeroProcesso", 1, 30, 0, s.NumeroProcesso, "Número do Processo"));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "cNBS", 1, 9, 0, s.CodigoNBS, ""));
  return no;
}

// The works' code, else its address; its ART is not written.
std::unique_ptr<TVozuXmlNode> TNFSeW_SigCorp204::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  if (!c.CodigoObra.empty()) {
    auto obra = CreateElement("Obra");
    obra->AppendChild(AddCampo(F::fcTexto, "#51", "CodigoObra", 1, 15, 1, c.CodigoObra, "Código da Obra"));
    return obra;
  }
  if (c.Endereco.Endereco.empty()) return nullptr;
  auto obra = CreateElement("Obra");
  obra->AppendChild(GerarGrupo(*this, "EnderecoObra", c.Endereco, sigcorp::kEnderecoObra));
  return obra;
}

}  // namespace vero::documents::nfse
