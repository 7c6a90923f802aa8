#pragma once
// The family bases every municipal provider derives from: the own-layout
// base (its NFS-e query split by kind), the ABRASF 1.00 base and the ABRASF
// 2.0x base, each with the Preparar, GerarMsgDados and TratarRetorno steps
// of the runs its family speaks. A provider class is the family's rows, its
// own rows and the few steps it writes differently.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents {
class TVozuXmlNode;
}

namespace vero::documents::nfse {

// The published namespaces of the two ABRASF layouts.
inline constexpr std::string_view kNameSpaceABRASFv1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
inline constexpr std::string_view kNameSpaceABRASFv2 = "http://www.abrasf.org.br/nfse.xsd";

// Steps every family shares: dispatching the base steps to one virtual
// per service, the batch checks and the RPS texts of a batch.
class TVozuNFSeProviderFamilia : public TVozuNFSeXProvider {
 public:
  using TVozuNFSeXProvider::TVozuNFSeXProvider;

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

  // Each raises "Serviço %s não implementado para este provedor." with the
  // step's name unless a family or provider writes it.
  virtual void PrepararEmitir(TNFSeEmiteResponse& AResposta);
  virtual void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta);
  virtual void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta);
  virtual void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta);
  virtual void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta);
  virtual void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta);
  virtual void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta);
  virtual void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta);
  virtual void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta);
  virtual void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta);
  virtual void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta);
  virtual void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta);
  virtual void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta);
  virtual void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta);
  // The link query: the base's answer ("not implemented") unless a family
  // or provider writes it.
  virtual void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta);
  virtual void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta);

  // X111 (when the mode sends a batch), X002, X003 and X005 (not in
  // meUnitario); true when none was added.
  bool VerificarLote(TNFSeEmiteResponse& AResposta, bool AExigeLote);
  // Each note's RPS written, signed when asked (with the RPS element's
  // names; the message root's namespace declarations ANameSpaceMensagem
  // declared on the RPS first, so its signature verifies inside the
  // message too), kept on the note and saved, its declaration dropped and
  // readied by PrepararRpsParaLote; joined in note order. A writer or
  // signing failure adds its error and gives "".
  std::string ListaRps(TNFSeWebserviceResponse& AResposta, bool AAssinar, int AQuantidade = -1,
                       const std::string& ANameSpaceMensagem = {});
  // An RPS just written, before it is signed; the family keeps it as it is.
  virtual std::string TratarRpsGerado(const std::string& AXml) { return AXml; }
  // The message prefix and namespace declaration of an element: with a
  // prefix " xmlns:p=\"ns\"" and "p:", without " xmlns=\"ns\"".
  void DeclararNameSpace(const TDocElement& AElemento, TNFSeParamsResponse& AParams);
  // " <name>=\"<version>\"" when the provider names the version attribute.
  std::string AtributoVersao();
  // A message's parameters on its element: the element's name and the
  // namespace declarations.
  TNFSeParamsResponse ParametrosMensagem(const TDocElement& AElemento);
  // The element of an emission's mode: the synchronous batch, the unit
  // emission, else the batch.
  const TDocElement& ElementoEmissao(TmodoEnvio AModo);
  // A batch's parameters on its element: the namespace declarations, every
  // note's RPS (signed with AAssinar) in Xml, the element's name, the
  // namespace again on the batch when the rows ask, the batch's Id and the
  // version attribute; false after an error.
  bool ParametrosLote(TNFSeEmiteResponse& AResposta, const TDocElement& AElemento, bool AAssinar,
                      TNFSeParamsResponse& AParams);
  // X107 without the cancellation request, X002/X003 unless there is one
  // RPS; then the substitution's parameters: the namespace declarations,
  // the RPS (signed when the rows ask) in Xml, the element's name and its
  // "Sub_" Id; false after an error.
  bool ParametrosSubstituicao(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  // The query kinds both the own and the 2.0x layouts ask alike: range and
  // period through the range step, services rendered and taken through
  // theirs, each with its operation set; false for another kind. The steps
  // raise "not implemented" unless a family or provider writes them.
  bool PrepararConsultaPorTipo(TNFSeConsultaNFSeResponse& AResposta);
  virtual void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta);
  virtual void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta);
  virtual void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta);
  // A batch answer's receipt: its date (read as FormatoDataRecebimento),
  // protocol and batch number (when it brings one).
  void LerRecibo(TVozuXmlNode* ARaiz, TNFSeEmiteResponse& AResposta);
  // X108 without the note's number, X109 without the cancellation code;
  // true when neither was added.
  bool NumeroECodigoCancelamento(TNFSeCancelaNFSeResponse& AResposta);
  // The cancellation's date and outcome as read, kept as its answer.
  void RegistrarCancelamento(TNFSeCancelaNFSeResponse& AResposta);
};

// ======== own layouts ========

class TVozuNFSeProviderProprio : public TVozuNFSeProviderFamilia {
 public:
  using TVozuNFSeProviderFamilia::TVozuNFSeProviderFamilia;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  virtual void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams);
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams);

  // The query's operation by kind, then the kind's step; "X001" for a kind
  // outside them.
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta);
  virtual void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta);
  // The message steps of the kinds; a provider whose Preparar writes
  // XmlEnvio itself keeps these empty bodies.
  virtual void GerarMsgDadosConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) {}
  virtual void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) {}
  virtual void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) {}
  virtual void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) {}
  virtual void GerarMsgDadosConsultaNFSeporChave(TNFSeConsultaNFSeResponse&, TNFSeParamsResponse&) {}
  virtual void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) {}
  virtual void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) {}
  virtual void TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&) {}
  virtual void TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) {}
  virtual void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse&) {}

  // The text with its line breaks replaced.
  virtual std::string TratarQuebraDeLinha(const std::string& ATexto, const std::string& ASubstituto);
  // Each own layout reads its reply's messages; the family reads none.
  virtual void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                      const std::string& ALista, const std::string& AMensagem);

  // An RPS written as UTF-8 without line breaks, signed over the RPS
  // element when Rps or RpsGerarNFSe asks; false after "X801".
  bool GerarRpsAssinado(TNFSe& ANFSe, TNFSeWebserviceResponse& AResposta, std::string& AXml);
};

// ======== ABRASF 1.00 ========

class TVozuNFSeProviderABRASFv1 : public TVozuNFSeProviderFamilia {
 public:
  using TVozuNFSeProviderFamilia::TVozuNFSeProviderFamilia;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  virtual void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                               TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

  // The message list among the root's children (by local name, else
  // "ListaMensagemRetornoLote", else "Listamensagemretorno", else the root
  // itself); its items of that name, else "tcMensagemRetorno"; each with a
  // text an error.
  virtual void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                      const std::string& ALista = "ListaMensagemRetorno",
                                      const std::string& AMensagem = "MensagemRetorno");
  // The cancellation confirmation of a returned note (or the cancellation
  // answer itself): its date, and its "Sucesso", or without one whether
  // there is a date.
  virtual void LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);
  // One "Nfse" node: a summary, the response's numbers and emission date,
  // the note found by RPS (else NFS-e) number loaded with the stored node's
  // XML and saved; false without "InfNfse".
  virtual bool LerNfse(TVozuXmlNode* ANfse, TVozuXmlNode* AGuardar, TNFSeWebserviceResponse& AResposta);
  // Every "CompNfse" (or "ComplNfse") of the reply's "ListaNfse" through
  // LerNfse; X202/X203.
  void LerListaNfse(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta);

  // ---- the unit emission ("GerarNfseEnvio") some systems add ----
  // X002/X003 (no batch number asked for), then each note's RPS, signed
  // when RpsGerarNFSe asks, joined without line breaks; "" after an error.
  std::string ListaRpsUnitario(TNFSeEmiteResponse& AResposta);
  // "GerarNfseEnvio" (no prefix, the namespace of ConfigMsgDados.GerarNFSe)
  // around that list alone.
  void PrepararGerarNfseEnvio(TNFSeEmiteResponse& AResposta);
  // Its answer's messages (both lists), DataRecebimento and Protocolo.
  void LerRetornoUnitario(TVozuXmlNode* ARaiz, TNFSeEmiteResponse& AResposta);
  // One returned "CompNfse": the note of its RPS number
  // (Nfse/InfNfse/IdentificacaoRps/Numero; a new note when none has it)
  // takes the whole element and is saved; false when that path is broken.
  bool CarregarCompNfse(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);
};

// ======== ABRASF 2.0x ========

class TVozuNFSeProviderABRASFv2 : public TVozuNFSeProviderFamilia {
 public:
  using TVozuNFSeProviderFamilia::TVozuNFSeProviderFamilia;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;

  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  virtual void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                               TNFSeParamsResponse& AParams);
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // By kind: range and period, services rendered, services taken; "X001"
  // for another.
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                        TNFSeParamsResponse& AParams);
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                                      TNFSeParamsResponse& AParams);
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  virtual void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta, TNFSeParamsResponse& AParams);
  void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;

  // A code holding "L000" with a text or a correction is an alert; any
  // other with one an error; neither is dropped.
  virtual bool MensagemEhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                                const std::string& ACorrecao);
  virtual bool MensagemEhErro(const std::string& ACodigo, const std::string& AMensagem, const std::string& ACorrecao);
  // The named list (or a bare item), "ListaMensagemRetornoLote" and
  // "ListaMensagemAlertaRetorno".
  virtual void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                      const std::string& ALista = "ListaMensagemRetorno",
                                      const std::string& AMensagem = "MensagemRetorno");
  virtual void LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);
  // The root's child AElemento that holds the "NfseCancelamento"; null
  // after X209 without it, X210 without the note.
  TVozuXmlNode* RetornoCancelamento(TVozuXmlNode* ARaiz, std::string_view AElemento,
                                    TNFSeWebserviceResponse& AResposta);
  virtual void LerNfseSubstituicao(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);
  virtual bool LerNfse(TVozuXmlNode* ANfse, TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta);
  // Every "CompNfse" under the node's "ListaNfse" (or the node's own);
  // with AExigir, X202 without a list and X203 without a note.
  void LerListaNfse(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, bool AExigir);
  // A batch answer that may bring its notes back: its messages, receipt
  // date (read as AFormato) and protocol; for a synchronous or single-RPS
  // run also the note list's messages, and its "CompNfse" elements are
  // returned (X202 without the list, X203 without a note). An empty reply
  // is X201; ADoc holds what the returned nodes live in.
  std::vector<TVozuXmlNode*> LerRespostaLote(TVozuXmlDocument& ADoc, TNFSeEmiteResponse& AResposta,
                                             TFormatoCampo AFormato);
};

// ======== a provider from its definition ========

// The writer or reader class of that name in the provider's family layout;
// nullptr for a family that makes none by name or a name it lacks.
std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeProviderABRASFv1& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeProviderABRASFv2& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeProviderProprio& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeXProvider& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeProviderABRASFv1& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeProviderABRASFv2& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeProviderProprio& AProvedor, std::string_view AClasse);
std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeXProvider& AProvedor, std::string_view AClasse);
// A definition that names a class its family does not make: raised with the
// name, instead of a writer or reader that is not there.
[[noreturn]] void ClasseDeLeiauteAusente(std::string_view AClasse);

// A provider class that only states rows: its base (a family base or
// another provider) and its definition, whose writer and reader names the
// family's layout makes (without a name, the base's). The factory makes one
// for every row-only provider of the registry; a provider with steps of
// its own derives from it too and writes only those.
template <typename TBase, const TDefinicaoProvedor& ADefinicao>
class TVozuNFSeProviderDefinido : public TBase {
 public:
  using TBase::TBase;

  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& ANFSe) override {
    if (ADefinicao.Escritor.empty()) return TBase::CriarGeradorXml(ANFSe);
    std::unique_ptr<TNFSeWClass> w = CriarEscritorDaFamilia(*this, ADefinicao.Escritor);
    if (!w) ClasseDeLeiauteAusente(ADefinicao.Escritor);
    w->NFSe = &ANFSe;
    return w;
  }
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override {
    if (ADefinicao.Leitor.empty()) return TBase::CriarLeitorXml(ANFSe);
    std::unique_ptr<TNFSeRClass> r = CriarLeitorDaFamilia(*this, ADefinicao.Leitor);
    if (!r) ClasseDeLeiauteAusente(ADefinicao.Leitor);
    r->NFSe = &ANFSe;
    return r;
  }

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override {
    TBase::Definicoes(ALista);
    ALista.push_back(&ADefinicao);
  }
};

// The own-layout preset of systems reached without a client certificate
// whose messages carry no namespace and are checked against no schema.
extern const TDefinicaoProvedor kDefinicaoProprioSemCertificado;
using TVozuNFSeProviderProprioSemCertificado =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoProprioSemCertificado>;

// Over it, the preset of systems that send and read JSON and make no NFS-e
// query after a cancellation; each still states its REST client, posting
// "application/json".
extern const TDefinicaoProvedor kDefinicaoProprioJSON;
using TVozuNFSeProviderProprioJSON =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoProprioJSON>;

}  // namespace vero::documents::nfse
