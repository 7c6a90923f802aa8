#pragma once
// The frames of the reply steps that the own-API providers write alike:
// an empty reply is "X201", then the text is read as XML or as JSON.

#include <functional>
#include <memory>

#include "documents/core/xml/FormatoCampo.h"

#include "foundation/json/VozuJSON.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

class TNFSeWebserviceResponse;
class TNFSeConsultaNFSeporRpsResponse;
class TNFSeEnviarEventoResponse;
class TVozuNFSeProviderPadraoNacional;

// Whether a reply without a root is read (ALer gets null) or fails as
// "Arquivo xml vazio.".
enum class TRaizRetorno : bool { Opcional, Exigida };

// The reply parsed as XML, its root given to ALer; "X201" for an empty
// reply, "X999" "Erro de Conexão: " + the text of what the parse or ALer
// raise.
void LerRetornoXml(TNFSeWebserviceResponse& AResposta, const std::function<void(TVozuXmlNode* ARaiz)>& ALer,
                   TRaizRetorno ARaiz = TRaizRetorno::Opcional);

// The reply parsed as a JSON object; null after "X201" for an empty reply.
// A text that is no JSON raises.
std::unique_ptr<vero::foundation::TVozuJSONObject> RetornoJson(TNFSeWebserviceResponse& AResposta);

// Whether a cancellation without its confirmation ends the reading of a
// note or leaves its date empty.
enum class TConfirmacaoCanc : bool { Opcional, Exigida };

// A consulted note's "CompNfse": a cancellation's confirmation
// ("Confirmacao", else "ConfirmacaoCancelamento") gives DataCanc by
// "DataHora" read as ADataHora, and "Nota Cancelada" when it has one; then
// the note's "Numero", "CodigoVerificacao" and "DataEmissao" (read as
// ADataEmissao). Its "InfNfse", or null when there is nothing more to read
// (X203 without "Nfse").
TVozuXmlNode* LerCompNfseConsultada(TVozuXmlNode* AComp, TNFSeConsultaNFSeporRpsResponse& AResposta,
                                    TFormatoCampo ADataHora, TFormatoCampo ADataEmissao,
                                    TConfirmacaoCanc AConfirmacao);

// An event's JSON answer where success is the note's cancellation: the
// provider's reading of its "Erros", Sucesso, "dataHoraProcessamento", and
// on success SucessoCanc with "Nota Cancelada".
void LerEventoCancelamentoJson(TVozuNFSeProviderPadraoNacional& AProvedor, vero::foundation::TVozuJSONObject& AJson,
                               TNFSeEnviarEventoResponse& AResposta);

}  // namespace vero::documents::nfse
