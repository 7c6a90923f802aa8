/*
 * Builds the XML of one batch from the events loaded in the component and checks it against the
 * batch schema. PreencherIdentificacao must run before GerarXML, which writes the employer and
 * sender fields but does not fill them. GerarXML then collects the events afresh, wraps each in an
 * evento element, stores the text in fXML and calls Validar on it.
 */
#include "documents/esocial/ZarpeSocialLote.h"

#include <vector>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialException.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::esocial::loteeventos {

namespace ec = vkesConversaoeSocial;
using ec::TEmpregador;

std::string TItemLoteEventos::IDEvento() const {
  const size_t p = XML.find("Id=");
  if (p == std::string::npos) return std::string();
  const size_t inicio = p + 4;  // past "Id=" and the opening quote
  // Covers a text that ends right after "Id=", where substr would throw for a start past the end.
  if (inicio > XML.size()) return "ID";
  // For an Id of "ID" and 34 digits, the 38 characters are those 36, the closing quote and one
  // more; OnlyNumber keeps the digits and "ID" goes back in front.
  return "ID" + vero::foundation::OnlyNumber(std::string_view(XML).substr(inicio, 38));
}

TLoteEventos::TLoteEventos(TZarpeSocial& AOwner) : TVozuObjectList(true), fOwner(AOwner) {}

TItemLoteEventos* TLoteEventos::New() {
  auto item = std::make_unique<TItemLoteEventos>();
  TItemLoteEventos* p = item.get();
  Add(std::move(item));
  return p;
}

void TLoteEventos::PreencherIdentificacao(const TGeralConfeSocial& AGeral) {
  const TEmpregador tipo = AGeral.TipoEmpregador();
  const std::string& idEmpregador = AGeral.IdEmpregador();
  // CPF is chosen only for tePessoaFisica with a length other than 14; every other type gives CNPJ
  // whatever the length.
  fIdeEmpregador.TpInsc = (idEmpregador.size() == 14 || tipo != TEmpregador::tePessoaFisica) ? tpTpInsc::tiCNPJ
                                                                                            : tpTpInsc::tiCPF;
  fIdeEmpregador.NrInsc = idEmpregador;
  // In GerarXML this flag keeps the number whole, which is why tePessoaFisica is in the list: a
  // natural person with a 14-character number is sent with all 14.
  fIdeEmpregador.OrgaoPublico =
      tipo == TEmpregador::tePessoaFisica || tipo == TEmpregador::teOrgaoPublicoExecutivoFederal ||
      tipo == TEmpregador::teOrgaoPublicoLegislativoFederal || tipo == TEmpregador::teOrgaoPublicoJudiciarioFederal ||
      tipo == TEmpregador::teOrgaoPublicoAutonomoFederal;
  const std::string& idTransmissor = AGeral.IdTransmissor();
  // The sender goes by length alone, so an empty identifier counts as CPF.
  fIdeTransmissor.TpInsc = idTransmissor.size() == 14 ? tpTpInsc::tiCNPJ : tpTpInsc::tiCPF;
  fIdeTransmissor.NrInsc = idTransmissor;
}

bool TLoteEventos::LoadFromString(const std::string& AXML) {
  static constexpr std::string_view cFim = "</eSocial>";
  std::string resto = AXML;
  for (size_t p = resto.find(cFim); p != std::string::npos; p = resto.find(cFim)) {
    New()->XML = resto.substr(0, p + cFim.size());
    resto = vero::rtl::Trim(resto.substr(p + cFim.size()));
  }
  // Items are appended, so true may also come from events that were there before this call.
  return Count() > 0;
}

void TLoteEventos::AdicionarEventos() {
  // The list is rebuilt from the component's containers; items added earlier through
  // LoadFromString are lost.
  Clear();
  std::vector<std::string> xmls;
  TEventos& eventos = fOwner.Eventos();
  for (int g = 0; g < cQuantidadeContainereSocial; ++g)
    if (IContainereSocial* c = eventos.Container(static_cast<TGrupoContainereSocial>(g))) c->XMLsEventos(xmls);
  for (const std::string& xml : xmls) LoadFromString(xml);
}

void TLoteEventos::GerarXML(uint8_t AGrupo) {
  AdicionarEventos();
  const bool cnpj = fIdeEmpregador.TpInsc == tpTpInsc::tiCNPJ;
  // A CNPJ without the flag is cut to its first 8 characters: "12345678000100" is sent as
  // "12345678".
  const std::string nrEmpregador =
      (!cnpj || fIdeEmpregador.OrgaoPublico) ? fIdeEmpregador.NrInsc : fIdeEmpregador.NrInsc.substr(0, 8);
  std::string xml;
  xml += "<eSocial xmlns=\"";
  xml += cNameSpaceLoteEventos;
  xml += "\"><envioLoteEventos grupo=\"" + std::to_string(static_cast<unsigned>(AGrupo)) + "\">";
  xml += "<ideEmpregador><tpInsc>" + ec::TpInscToStr(fIdeEmpregador.TpInsc) + "</tpInsc><nrInsc>" + nrEmpregador +
         "</nrInsc></ideEmpregador>";
  xml += "<ideTransmissor><tpInsc>" + ec::TpInscToStr(fIdeTransmissor.TpInsc) + "</tpInsc><nrInsc>" +
         fIdeTransmissor.NrInsc + "</nrInsc></ideTransmissor>";
  xml += "<eventos>";
  for (int i = 0; i < Count(); ++i) {
    const TItemLoteEventos& item = *GetItem(i);
    // An XML declaration may stand only at the very start of a document, so each event loses its
    // own before it is embedded.
    xml += "<evento Id=\"" + item.IDEvento() + "\"> " + vero::foundation::RemoverDeclaracaoXML(item.XML) + "</evento>";
  }
  xml += "</eventos></envioLoteEventos></eSocial>";
  // The program's texts are UTF-8 already: nothing to convert.
  fXML = std::move(xml);
  // The answer is dropped: a failed validation reaches the caller only as the exception thrown
  // with ExibirErroSchema on, and fXML keeps the text either way.
  Validar();
}

bool TLoteEventos::Validar() {
  // Folder and file name are joined with nothing between them, so the separator has to be part of
  // one of the two.
  const std::string schema = fOwner.Configuracoes().Arquivos().PathSchemas() + cSchemaLoteEventos;
  std::string erro;
  if (fOwner.SSL().Validar(fXML, schema, erro)) return true;
  if (fOwner.Configuracoes().Geral().ExibirErroSchema())
    throw EZarpeSocialException(CreateTexto, "Houve erro na validação do Lote: " + erro);
  return false;
}

}  // namespace vero::documents::esocial::loteeventos
