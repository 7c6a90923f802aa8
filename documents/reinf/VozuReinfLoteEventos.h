#pragma once
// The batch of every event of the container, built as the document the
// batch-sending service posts: the SOAP form of layouts 1.x or the REST
// form of layouts 2.x. The batch is not signed; each event carries its own
// signature.

#include <string>

#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf {

class TItemLoteEventos {
 public:
  explicit TItemLoteEventos(TVozuReinf* AOwner) : fOwner(AOwner) {}
  TVozuReinf* Owner() const { return fOwner; }
  // "ID" and the digits of the 38 characters after the first "id=" and
  // its quote; empty without one.
  std::string IDEvento() const;

  std::string XML;

 private:
  TVozuReinf* fOwner;
};

class TLoteEventos : public TReinfLista<TItemLoteEventos> {
 public:
  using TReinfLista::TReinfLista;

  // Emptied, then every event's XML of the component's container, in the
  // container's order.
  void Carregar();
  // One item per piece up to a "</Reinf>"; true when the batch then holds
  // any item.
  bool AdicionarXML(const std::string& AXML);
  // Carregar, then XML in the form of the configured layout.
  void GerarXML();

  std::string XML;
};

}  // namespace vero::documents::reinf
