#include "documents/nfse/layouts/Futurize/FuturizeWriter.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {
using F = TFormatoCampo;
namespace fnd = vero::foundation;
}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_Futurize202::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  no->AppendChild(Campo(F::fcTexto, "#20", "IssRetido", 1, 1, 1, Provider.IssRetidoToStr(s.Valores.IssRetido),
                        "Indicador de ISS Retido"));
  no->AppendChild(Campo(F::fcTexto, "#21", "ResponsavelRetencao", 1, 1, 0,
                        Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  no->AppendChild(Campo(F::fcTexto, "#30", "CodigoCnae", 1, 9, 0, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  no->AppendChild(Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                        "Código de Tributação"));
  no->AppendChild(Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, TextoComQuebras(s.Discriminacao),
                        "Discriminação do Serviço"));
  no->AppendChild(Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                        "Código do Municipio"));
  no->AppendChild(Campo(F::fcInteiro, "#35", "CodigoPais", 4, 4, 0, s.CodigoPais, "Código do País"));
  no->AppendChild(
      Campo(F::fcInteiro, "#36", "ExigibilidadeISS", 1, 1, 1,
            static_cast<int32_t>(vero::rtl::StrToInt64Def(Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0)),
            "Exigibilidade ISS"));
  no->AppendChild(Campo(F::fcInteiro, "#37", "MunicipioIncidencia", 7, 7, 0, s.MunicipioIncidencia,
                        "Código do Município de Incidência"));
  no->AppendChild(Campo(F::fcTexto, "#38", "NumeroProcesso", 1, 30, 0, s.NumeroProcesso, "Número do Processo"));
  no->AppendChild(Campo(F::fcTexto, "#38", "cTribNac", 6, 6, 1, s.ItemListaServico, "Código de Tributação Nacional"));
  no->AppendChild(Campo(F::fcTexto, "#32", "cNBS", 1, 9, 1, s.CodigoNBS, "Código NBS"));
  return no;
}

}  // namespace vero::documents::nfse
