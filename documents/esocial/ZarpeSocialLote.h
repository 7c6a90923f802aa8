#pragma once
// The batch of one send: the XML of every loaded event, in the containers'
// order, wrapped in envioLoteEventos with the employer and the sender, and
// checked against the batch schema. The batch is never signed as a whole:
// each event carries its own signature.

#include <cstdint>
#include <string>

#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/base/VozuObjectList.h"

namespace vero::documents::esocial {
class TZarpeSocial;
class TGeralConfeSocial;
}  // namespace vero::documents::esocial

namespace vero::documents::esocial::loteeventos {

using vkesConversaoeSocial::tpTpInsc;

// The batch's schema file, in the configured schema folder.
inline constexpr const char* cSchemaLoteEventos = "EnvioLoteEventos-v1_1_1.xsd";
inline constexpr const char* cNameSpaceLoteEventos = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1";

struct TIdeEmpregadorLote {
  tpTpInsc TpInsc = tpTpInsc::tiCNPJ;
  std::string NrInsc;
  // The whole number is sent (natural persons and federal bodies).
  bool OrgaoPublico = false;
};

struct TIdeTransmissorLote {
  tpTpInsc TpInsc = tpTpInsc::tiCNPJ;
  std::string NrInsc;
};

class TItemLoteEventos {
 public:
  // One event's eSocial document, as signed.
  std::string XML;
  // "ID" and the digits of the 38 characters after "Id=" and its quote;
  // empty without "Id=".
  std::string IDEvento() const;
};

class TLoteEventos : public vero::foundation::TVozuObjectList<TItemLoteEventos> {
 public:
  explicit TLoteEventos(TZarpeSocial& AOwner);

  TItemLoteEventos* New();
  TItemLoteEventos* GetItem(int AIndex) const { return (*this)[AIndex]; }

  TIdeEmpregadorLote& IdeEmpregador() { return fIdeEmpregador; }
  TIdeTransmissorLote& IdeTransmissor() { return fIdeTransmissor; }
  const std::string& XML() const { return fXML; }

  // The two identification records from the general settings, as the
  // sending call does before each build.
  void PreencherIdentificacao(const TGeralConfeSocial& AGeral);

  // One item per eSocial document of the text; true when the batch then
  // has any item.
  bool LoadFromString(const std::string& AXML);
  // Empties the batch and takes the events of every container.
  void AdicionarEventos();
  // Builds XML with the group written as given, then validates it.
  void GerarXML(uint8_t AGrupo);
  // False on an invalid batch with ExibirErroSchema off; with it on,
  // EZarpeSocialException "Houve erro na validação do Lote: ...".
  bool Validar();

 private:
  TZarpeSocial& fOwner;
  TIdeEmpregadorLote fIdeEmpregador;
  TIdeTransmissorLote fIdeTransmissor;
  std::string fXML;
};

}  // namespace vero::documents::esocial::loteeventos
