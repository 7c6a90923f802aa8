#pragma once
// Helpers the national provider's units share.

#include <initializer_list>
#include <string>
#include <string_view>

#include "documents/nfse/providers/LeituraNos.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

class TNotaFiscal;
class TNotasFiscais;
class TNFSeWebserviceResponse;
class TNFSeEventoCollection;
class TpedRegEvento;

namespace padraonacional_interno {

// A key or id fit for a REST path and a file name: none of "/", "\",
// "..", "?", "#", "%".
bool TextoSeguroEmCaminho(const std::string& s);
// The node itself or its first descendant of that local name.
TVozuXmlNode* Descendente(TVozuXmlNode* no, std::string_view nome);
TVozuXmlNode* Caminho(TVozuXmlNode* no, std::initializer_list<std::string_view> nomes);
std::string Texto(TVozuXmlNode* no, std::initializer_list<std::string_view> nomes);
using leitura::Atributo;
// Equal as numbers when both hold digits ("007" is "7").
bool MesmoNumero(const std::string& a, const std::string& b);
TNotaFiscal* NotaPorRps(TNotasFiscais& notas, const std::string& numero);
std::string NomeArquivoNFSe(TVozuXmlNode* infNFSe, const TNotaFiscal& nota);
void ErroDaPlataforma(vero::foundation::TVozuJSONObject& o, TNFSeWebserviceResponse& r);
// A JSON answer's message lists: AListaErros, "erros" and "erro" into the
// errors, "Alertas" and "alertas" into the alerts, each an object or an
// array of them; an item is a message when its "Codigo" (with "Descricao",
// "Complemento"), else its "codigo" (lower-case members), is not empty.
void LerMensagensJson(vero::foundation::TVozuJSONObject& AResposta, TNFSeWebserviceResponse& AResp,
                      const std::string& AListaErros);

// The parts of an event request that the national standard and every own
// API on it write alike; APrefixo goes before each element name ("evt:").
// The author: "CNPJAutor" for a document of 14 characters or more,
// "CPFAutor" otherwise.
std::string AutorEvento(const std::string& ADocumento, std::string_view APrefixo = {});
// The motive inside the event type's element. Cancellation and analysis for
// cancellation: cMotivo and xMotivo; cancellation by substitution: cMotivo
// in two digits, xMotivo and chSubstituta; the three rejections: cMotivo and
// xMotivo inside infRej, as the schemas want; any other type: nothing. With
// ASoCancelamentos only the cancellation and the substitution carry one.
std::string MotivoEvento(const TpedRegEvento& APedido, std::string_view APrefixo = {}, bool ASoCancelamentos = false);
// A request's id before its sequence: the note's key and the type's digits.
std::string IdPedidoEvento(const TpedRegEvento& APedido);

// The XML message lists of the own APIs on the national model.
// The names of a message item's fields.
struct TCamposMensagem {
  std::string_view Codigo = "Codigo", Mensagem = "Mensagem", Correcao = "Correcao";
};
inline constexpr TCamposMensagem kCamposMinusculos{"codigo", "mensagem", "correcao"};
void AdicionarMensagem(TNFSeEventoCollection& ALista, const std::string& ACodigo, const std::string& AMensagem,
                       const std::string& ACorrecao);
// One message: an alert when its code holds "L000", else an error; nothing
// without code and text, or without text and correction.
void MensagemL000(TNFSeWebserviceResponse& AResposta, const std::string& ACodigo, const std::string& AMensagem,
                  const std::string& ACorrecao);
// The AItem entries of a list (the list itself when it has none), each by
// MensagemL000; nothing without the list.
void LerMensagensL000(TVozuXmlNode* ALista, TNFSeWebserviceResponse& AResposta, std::string_view AItem,
                      const TCamposMensagem& ACampos = {});
// The AItem entries of a list (the list itself when it has none) that have
// a text, as alerts; nothing without the list.
void LerAlertas(TVozuXmlNode* ALista, TNFSeWebserviceResponse& AResposta, std::string_view AItem,
                const TCamposMensagem& ACampos = {});
// The node's "ListaMensagemAlertaRetorno" by LerAlertas; without it, the
// node's own "MensagemErro" (with its code and correction) as an alert.
void LerAlertasOuMensagemErro(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta, std::string_view AItem);

}  // namespace padraonacional_interno

}  // namespace vero::documents::nfse
