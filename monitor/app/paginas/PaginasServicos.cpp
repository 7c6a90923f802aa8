// The boleto, bank-statement, look-up and e-mail pages.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    {"cbNivelLogBoleto", ComboBox, "BOLETO"},
    {"deBOLDirLogo", Edit, "BOLETO"},
    // Beside the boleto, e-mail, look-up and bank-statement fields: the
    // pickers and password buttons that fill or show them.
    {"edtBOLLogoEmpresa", Edit, "BOLETO", {}, "Logo da Empresa"},
    {"sbLogoMarca1", Button, "BOLETO", {}, "..."},
    {"edtBolArquivoCRT", Edit, "BOLETO", {}, "Arquivo CRT"},
    {"sbArquivoCRT", Button, "BOLETO", {}, "..."},
    {"edtBolArquivoKey", Edit, "BOLETO", {}, "Arquivo KEY"},
    {"sbArquivoKEY", Button, "BOLETO", {}, "..."},
    {"edtPathLogBoleto", Edit, "BOLETO", {}, "Pasta do Log"},
    {"edtArquivoLogBoleto", Edit, "BOLETO", {}, "Arquivo de Log"},
    {"sbArquivoLogBoleto", Button, "BOLETO", {}, "..."},
    // E-mail server: its section is one with the documents' texts, whose
    // rows are on the document pages.
    {"edEmailNome", Edit, "Email", {}, "Nome de exibição"},
    {"edEmailEndereco", Edit, "Email", {}, "Endereço"},
    {"edEmailHost", Edit, "Email", {}, "Servidor SMTP"},
    {"edEmailUsuario", Edit, "Email", {}, "Usuário"},
    {"edEmailSenha", Edit, "Email", {}, "Senha"},
    {"sbVerSenhaEmail", Button, "Email", {}, "Ver"},
    {"edEmailPorta", SpinEdit, "Email", {}, "Porta"},
    {"cbEmailSsl", CheckBox, "Email", {}, "SSL"},
    {"cbEmailTls", CheckBox, "Email", {}, "TLS"},
    {"cbEmailConfirmation", CheckBox, "Email", {}, "Confirmação de leitura"},
    {"cbEmailThread", CheckBox, "Email", {}, "Enviar em segundo plano"},
    {"cbEmailCodificacao", ComboBox, "Email", {}, "Codificação"},
    {"cbEmailHTML", CheckBox, "Email", {}, "Mensagem em HTML"},
    {"spnAttemptsMail", SpinEdit, "Email", {}, "Tentativas"},
    {"spnTimeOutMail", SpinEdit, "Email", {}, "Tempo limite"},
    {"cbSSLTypeEmail", ComboBox, "Email", {}, "SSLType"},
    {"edtConsCNPJUsuario", Edit, "Consultas", {}, "Usuário"},
    {"sbConsCNPJVerUsuario", Button, "Consultas", {}, "Ver"},
    {"edtConsCNPJSenha", Edit, "Consultas", {}, "Senha"},
    {"sbConsCNPJVerSenha", Button, "Consultas", {}, "Ver"},
    {"edtExtratoAPILogArquivo", Edit, "ExtratoAPI", {}, "Arquivo de Log"},
    {"sbExtratoAPILogArquivo", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIBBCertificado", Edit, "ExtratoAPI", {}, "Certificado"},
    {"sbExtratoAPIBBCertificado", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIBBChavePrivada", Edit, "ExtratoAPI", {}, "Chave Privada"},
    {"sbExtratoAPIBBChavePrivada", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIInterCertificado", Edit, "ExtratoAPI", {}, "Certificado"},
    {"sbExtratoAPIInterCertificado", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIInterChavePrivada", Edit, "ExtratoAPI", {}, "Chave Privada"},
    {"sbExtratoAPIInterChavePrivada", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPISicoobCertificado", Edit, "ExtratoAPI", {}, "Certificado"},
    {"sbExtratoAPISicoobCertificado", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPISicoobChavePrivada", Edit, "ExtratoAPI", {}, "Chave Privada"},
    {"sbExtratoAPISicoobChavePrivada", Button, "ExtratoAPI", {}, "..."},
};

constexpr TMapaChave kMapa[] = {
    {"Email", "NomeExibicao", "edEmailNome", Texto},
    {"Email", "Endereco", "edEmailEndereco", Texto},
    {"Email", "Email", "edEmailHost", Texto},
    {"Email", "Usuario", "edEmailUsuario", Texto},
    {"Email", "Senha", "edEmailSenha", Texto},
    {"Email", "Porta", "edEmailPorta", Valor},
    {"Email", "ExigeSSL", "cbEmailSsl", Marcado},
    {"Email", "ExigeTLS", "cbEmailTls", Marcado},
    {"Email", "Confirmacao", "cbEmailConfirmation", Marcado},
    {"Email", "SegundoPlano", "cbEmailThread", Marcado},
    {"Email", "Codificacao", "cbEmailCodificacao", Texto},
    {"Email", "HTML", "cbEmailHTML", Marcado},
    {"Email", "AttemptsMail", "spnAttemptsMail", Valor},
    {"Email", "TimeOutMail", "spnTimeOutMail", Valor},
    {"Email", "SSLType", "cbSSLTypeEmail", Item},
};

}  // namespace

TPaginaTabela PaginasServicos() { return {kControles, kMapa}; }

}  // namespace vero::monitor
