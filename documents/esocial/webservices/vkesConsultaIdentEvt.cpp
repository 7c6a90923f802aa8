#include "documents/esocial/webservices/vkesConsultaIdentEvt.h"

#include <cstdlib>

namespace vero::documents::esocial::consultaident {

namespace {

using F = TFormatoCampo;

// The zero date is left out as an empty value.
std::string DataHora(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", AData);
}

}  // namespace

bool TConsultaIdentEvt::GerarXML() {
  TGerador& G = fGerador;
  G.SetArquivoFormatoXML("");
  G.ListaDeAlertas().Clear();
  G.GerarGrupo("eSocial xmlns=\"" + NameSpace + "\"");
  G.GerarGrupo("consultaIdentificadoresEvts");
  G.GerarGrupo("ideEmpregador");
  G.GerarCampo(F::fcInteiro, "", "tpInsc", 1, 1, 1, std::atoi(TpInsc.c_str()));
  G.GerarCampo(F::fcTexto, "", "nrInsc", 11, 14, 1, NrInsc);
  G.GerarGrupo("/ideEmpregador");
  const std::string tpEvt = vkesConversaoeSocial::TipoEventoESocialToStr(TipoEvento);
  switch (TipoConsulta) {
    case 0:
      G.GerarGrupo("consultaEvtsEmpregador");
      G.GerarCampo(F::fcTexto, "", "tpEvt", 6, 6, 1, tpEvt);
      G.GerarCampo(F::fcTexto, "", "perApur", 7, 7, 1, PerApur);
      G.GerarGrupo("/consultaEvtsEmpregador");
      break;
    case 1:
      G.GerarGrupo("consultaEvtsTabela");
      G.GerarCampo(F::fcTexto, "", "tpEvt", 6, 6, 1, tpEvt);
      G.GerarCampo(F::fcTexto, "", "chEvt", 1, 100, 0, chEvt);
      G.GerarCampo(F::fcTexto, "", "dtIni", 19, 19, 0, DataHora(dtIni));
      G.GerarCampo(F::fcTexto, "", "dtFim", 19, 19, 0, DataHora(dtFim));
      G.GerarGrupo("/consultaEvtsTabela");
      break;
    case 2:
      G.GerarGrupo("consultaEvtsTrabalhador");
      G.GerarCampo(F::fcTexto, "", "cpfTrab", 11, 11, 1, cpfTrab);
      G.GerarCampo(F::fcTexto, "", "dtIni", 19, 19, 1, DataHora(dtIni));
      G.GerarCampo(F::fcTexto, "", "dtFim", 19, 19, 1, DataHora(dtFim));
      G.GerarGrupo("/consultaEvtsTrabalhador");
      break;
    default:
      break;
  }
  G.GerarGrupo("/consultaIdentificadoresEvts");
  G.GerarGrupo("/eSocial");
  return G.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::esocial::consultaident
