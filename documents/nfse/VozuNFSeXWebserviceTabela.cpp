#include "documents/nfse/VozuNFSeXWebserviceTabela.h"

#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

const TOperacaoSoap* OperacaoSoap(const TDefinicaoClienteSoap& ADefinicao, conv::TMetodo AMetodo) {
  for (const TOperacaoSoap& op : ADefinicao.Operacoes)
    if (op.Metodo == AMetodo) return &op;
  return nullptr;
}

namespace {

std::string SubstituirTodos(std::string texto, std::string_view de, std::string_view para) {
  if (de.empty()) return texto;
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

std::string Argumento(std::string_view elemento, TFormaMensagem forma, const std::string& texto) {
  std::string conteudo;
  switch (forma) {
    // "&" first: the receiver reads the element as XML text, and a note's
    // own "&amp;" must come out of it as "&amp;", not as a bare "&".
    case TFormaMensagem::Escapada: conteudo = EscaparTags(SubstituirTodos(texto, "&", "&amp;")); break;
    case TFormaMensagem::CDATA: conteudo = IncluirCDATA(texto); break;
    case TFormaMensagem::Inline: conteudo = texto; break;
  }
  const std::string nome(elemento);
  return "<" + nome + ">" + conteudo + "</" + nome + ">";
}


}  // namespace

std::string CorpoOperacao(const TOperacaoSoap& AOperacao, const std::string& ANameSpace, const std::string& ACabecalho,
                          const std::string& AMensagem) {
  std::string elemento = std::string(AOperacao.Operacao) + std::string(AOperacao.Sufixo);
  if (!AOperacao.Prefixo.empty()) elemento = std::string(AOperacao.Prefixo) + ":" + elemento;
  std::string abre = "<" + elemento;
  if (AOperacao.NameSpace == TLocalNameSpace::NoElemento && !AOperacao.Prefixo.empty())
    abre += " xmlns:" + std::string(AOperacao.Prefixo) + "=\"" + ANameSpace + "\"";
  abre += ">";
  std::string corpo = abre;
  if (!AOperacao.ArgCabecalho.empty()) {
    TFormaMensagem forma = AOperacao.Forma;
    switch (AOperacao.FormaCabecalho) {
      case TFormaCabecalho::ComoMensagem: break;
      case TFormaCabecalho::Escapada: forma = TFormaMensagem::Escapada; break;
      case TFormaCabecalho::CDATA: forma = TFormaMensagem::CDATA; break;
      case TFormaCabecalho::Inline: forma = TFormaMensagem::Inline; break;
    }
    corpo += Argumento(AOperacao.ArgCabecalho, forma, ACabecalho);
  }
  corpo += Argumento(AOperacao.ArgMensagem, AOperacao.Forma, AMensagem);
  return corpo + "</" + elemento + ">";
}

std::string LimparRetorno(std::span<const TLimpeza> APassos, const std::string& ARetorno,
                          const std::function<std::string(const std::string&)>& ABase) {
  namespace f = vero::foundation;
  std::string t = ARetorno;
  for (const TLimpeza& l : APassos) {
    switch (l.Passo) {
      case TPassoLimpeza::Base: t = ABase(t); break;
      case TPassoLimpeza::ConverteANSItoUTF8: t = f::ConverteANSItoUTF8(t); break;
      case TPassoLimpeza::ParseText: t = f::ParseText(t, true, true); break;
      case TPassoLimpeza::RemoverDeclaracaoXML: t = f::RemoverDeclaracaoXML(t); break;
      case TPassoLimpeza::RemoverTodasDeclaracoesXML: t = f::RemoverDeclaracaoXML(t, true); break;
      case TPassoLimpeza::RemoverEspacosEntreTags: t = RemoverEspacosEntreTags(t); break;
      case TPassoLimpeza::LimparTextoRetorno: t = LimparTextoRetorno(t); break;
      case TPassoLimpeza::RemoverPrefixosDesnecessarios: t = RemoverPrefixosDesnecessarios(t); break;
      case TPassoLimpeza::RemoverCDATA: t = RemoverCDATA(t); break;
      case TPassoLimpeza::Substituir: t = SubstituirTodos(t, l.De, l.Para); break;
      case TPassoLimpeza::SubstituirSeTiver:
        if (t.find(l.Se) != std::string::npos) t = SubstituirTodos(t, l.De, l.Para);
        break;
    }
  }
  return t;
}

bool WebServicesEmHomologacao(TVozuNFSeX* AComponente) {
  return AComponente != nullptr && AComponente->Configuracoes().WebServices().AmbienteCodigo() == 2;
}

}  // namespace vero::documents::nfse
