#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoWriter.h"

#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::documents::nfse {

namespace {

using namespace assessorpublico;  // NOLINT: the layout's tables

}  // namespace

void TNFSeW_AssessorPublico::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  const TDadosServico& s = n.Servico;
  GerarCampos(*this, ARaiz, n, kLote);
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "DATAEMISSAO", 1, 10, 1,
                             vero::rtl::FormatDateTime("dd/mm/yyyy", n.DataEmissao,
                                                       vero::rtl::TFormatSettings::BrazilianPortuguese())));
  ARaiz.AppendChild(AddCampo(F::fcHora, "#1", "HORAEMISSAO", 1, 10, 1, TVariant::DataHora(n.DataEmissao)));
  // Outside the city only when both the codes differ and the note says so.
  const bool fora = s.CodigoMunicipio != std::to_string(s.MunicipioIncidencia) &&
                    s.LocalPrestacao == TLocalPrestacao::lpForaMunicipio;
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "LOCAL", 1, 1, 1, fora ? "F" : "D"));
  if (fora) GerarCampos(*this, ARaiz, n, kFora);
  GerarCampos(*this, ARaiz, n, kSituacao);
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "RETIDO", 1, 1, 1,
                             s.Valores.IssRetido == TnfseIssRetido::stRetencao ? "S" : "N"));
  GerarCampos(*this, ARaiz, n, kAtividade);
  GerarCampos(*this, ARaiz, n, kServico);
  GerarCampos(*this, ARaiz, n, kTomador);
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "DENTROPAIS", 1, 1, 1, "S"));
  GerarCampos(*this, ARaiz, n, kVencimento);
  for (const TDescricaoCampo<TNFSe>& c : kFederais) {
    ARaiz.AppendChild(GerarCampo(*this, c, n));
    if (c.Membro.Valor(n).AsDouble() > 0)
      ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "RET" + std::string(c.Tag), 1, 1, 1, "S"));
  }
  auto servicos = CreateElement("SERVICOS");
  for (int i = 0; i < s.ItemServico.Count(); ++i)
    servicos->AppendChild(GerarGrupo(*this, "SERVICO", *s.ItemServico.Items(i), kItem));
  AlertarOcorrencias("#54", "SERVICO", "", s.ItemServico.Count(), kMaximoItens);
  ARaiz.AppendChild(std::move(servicos));
}

}  // namespace vero::documents::nfse
