#include "documents/reinf/VozuReinfLoteEventos.h"

#include <vector>

#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::reinf {

namespace {

std::string SoDigitos(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

bool FormaSoap(TVersaoReinf AVersao) { return static_cast<int>(AVersao) <= static_cast<int>(TVersaoReinf::v1_05_01); }

}  // namespace

std::string TItemLoteEventos::IDEvento() const {
  const size_t p = XML.find("id=");
  if (p == std::string::npos) return {};
  const std::string_view resto = p + 4 <= XML.size() ? std::string_view(XML).substr(p + 4, 38) : std::string_view{};
  return "ID" + SoDigitos(resto);
}

void TLoteEventos::Carregar() {
  Clear();
  std::vector<std::string> xmls;
  Owner()->Eventos().ReinfEventos().XMLsEventos(xmls);
  for (const std::string& xml : xmls) AdicionarXML(xml);
}

bool TLoteEventos::AdicionarXML(const std::string& AXML) {
  for (std::string& peca : SepararDocumentosReinf(AXML)) New().XML = std::move(peca);
  return Count() > 0;
}

void TLoteEventos::GerarXML() {
  Carregar();
  const TGeralConfReinf& geral = Owner()->Configuracoes().Geral();
  const std::string raiz = geral.URISchemas();
  std::string xml;
  auto eventos = [this, &xml](std::string_view AAtributo) {
    for (int i = 0; i < Count(); ++i) {
      const TItemLoteEventos& item = GetItem(i);
      xml += "<evento " + std::string(AAtributo) + "=\"" + item.IDEvento() + "\"> " +
             vero::foundation::RemoverDeclaracaoXML(item.XML) + "</evento>";
    }
  };
  if (FormaSoap(geral.VersaoDF())) {
    xml = "<Reinf xmlns=\"" + raiz + "envioLoteEventos/v" + VersaoReinfToStr(geral.VersaoDF()) + "\"><loteEventos>";
    eventos("id");
    xml += "</loteEventos></Reinf>";
  } else {
    // The CNPJ root for a company; a public body and an individual whole.
    std::string tpInsc = "1";
    std::string nrInsc = geral.IdContribuinte();
    if (geral.TipoContribuinte() == TContribuinte::tcPessoaJuridica)
      nrInsc = nrInsc.substr(0, 8);
    else if (geral.TipoContribuinte() == TContribuinte::tcPessoaFisica)
      tpInsc = "2";
    xml = "<Reinf xmlns=\"" + raiz + "envioLoteEventosAssincrono/v1_00_00\"><envioLoteEventos><ideContribuinte><tpInsc>" +
          tpInsc + "</tpInsc><nrInsc>" + nrInsc + "</nrInsc></ideContribuinte><eventos>";
    eventos("Id");
    xml += "</eventos></envioLoteEventos></Reinf>";
  }
  XML = vero::foundation::NativeStringToUTF8(xml);
}

}  // namespace vero::documents::reinf
