; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's languages and our own texts in each (UTF-8; included by sorvane.nsi).
; English comes first: it is the language of any Windows whose language is not here.
; After each language, the name of its translations/sorvane_<name>.ts.
; Each text names the buttons of Windows' own message box as that language's Windows does.

!insertmacro MUI_LANGUAGE "English" ; en
!insertmacro MUI_LANGUAGE "German" ; de
!insertmacro MUI_LANGUAGE "French" ; fr
!insertmacro MUI_LANGUAGE "Spanish" ; es
!insertmacro MUI_LANGUAGE "Italian" ; it
!insertmacro MUI_LANGUAGE "Dutch" ; nl
!insertmacro MUI_LANGUAGE "PortugueseBR" ; pt_BR
!insertmacro MUI_LANGUAGE "Polish" ; pl
!insertmacro MUI_LANGUAGE "Japanese" ; ja
!insertmacro MUI_LANGUAGE "SimpChinese" ; zh_CN
!insertmacro MUI_LANGUAGE "Korean" ; ko

; The language chooser, shown before a language is chosen: in the system's language.
LangString LANGDLL_TITLE ${LANG_ENGLISH} "Installer Language"
LangString LANGDLL_TITLE ${LANG_GERMAN} "Sprache des Installationsprogramms"
LangString LANGDLL_TITLE ${LANG_FRENCH} "Langue du programme d’installation"
LangString LANGDLL_TITLE ${LANG_SPANISH} "Idioma del instalador"
LangString LANGDLL_TITLE ${LANG_ITALIAN} "Lingua del programma di installazione"
LangString LANGDLL_TITLE ${LANG_DUTCH} "Taal van het installatieprogramma"
LangString LANGDLL_TITLE ${LANG_PORTUGUESEBR} "Idioma do instalador"
LangString LANGDLL_TITLE ${LANG_POLISH} "Język instalatora"
LangString LANGDLL_TITLE ${LANG_JAPANESE} "インストーラーの言語"
LangString LANGDLL_TITLE ${LANG_SIMPCHINESE} "安装程序语言"
LangString LANGDLL_TITLE ${LANG_KOREAN} "설치 프로그램 언어"

LangString LANGDLL_INFO ${LANG_ENGLISH} "Please select a language."
LangString LANGDLL_INFO ${LANG_GERMAN} "Bitte wählen Sie eine Sprache."
LangString LANGDLL_INFO ${LANG_FRENCH} "Choisissez une langue."
LangString LANGDLL_INFO ${LANG_SPANISH} "Elija un idioma."
LangString LANGDLL_INFO ${LANG_ITALIAN} "Scegli una lingua."
LangString LANGDLL_INFO ${LANG_DUTCH} "Kies een taal."
LangString LANGDLL_INFO ${LANG_PORTUGUESEBR} "Escolha um idioma."
LangString LANGDLL_INFO ${LANG_POLISH} "Wybierz język."
LangString LANGDLL_INFO ${LANG_JAPANESE} "言語を選んでください。"
LangString LANGDLL_INFO ${LANG_SIMPCHINESE} "请选择一种语言。"
LangString LANGDLL_INFO ${LANG_KOREAN} "언어를 선택하세요."

; Shown while a Sorvane runs (files in use can be neither replaced nor removed).
LangString SORVANE_RUNNING ${LANG_ENGLISH} "${NAME} is running. Close it, then choose Retry."
LangString SORVANE_RUNNING ${LANG_GERMAN} "${NAME} läuft noch. Schließen Sie das Programm und klicken Sie dann auf „Wiederholen“."
LangString SORVANE_RUNNING ${LANG_FRENCH} "${NAME} est ouvert. Fermez-le, puis cliquez sur « Réessayer »."
LangString SORVANE_RUNNING ${LANG_SPANISH} "${NAME} está abierto. Ciérrelo y después haga clic en «Reintentar»."
LangString SORVANE_RUNNING ${LANG_ITALIAN} "${NAME} è aperto. Chiudilo, poi fai clic su «Riprova»."
LangString SORVANE_RUNNING ${LANG_DUTCH} "${NAME} is geopend. Sluit het programma en klik daarna op ‘Opnieuw proberen’."
LangString SORVANE_RUNNING ${LANG_PORTUGUESEBR} "O ${NAME} está aberto. Feche o programa e clique em “Tentar novamente”."
LangString SORVANE_RUNNING ${LANG_POLISH} "${NAME} jest uruchomiony. Zamknij program, a potem kliknij „Ponów próbę”."
LangString SORVANE_RUNNING ${LANG_JAPANESE} "${NAME} が起動しています。${NAME} を終了してから [再試行] をクリックしてください。"
LangString SORVANE_RUNNING ${LANG_SIMPCHINESE} "${NAME} 正在运行。请先关闭它，然后点击“重试”。"
LangString SORVANE_RUNNING ${LANG_KOREAN} "${NAME}이 실행 중입니다. ${NAME}을 닫은 다음 [다시 시도]를 클릭하세요."

; The entry of a folder's context menu in Explorer.
LangString SORVANE_MENU ${LANG_ENGLISH} "Put in order with ${NAME}"
LangString SORVANE_MENU ${LANG_GERMAN} "Mit ${NAME} ordnen"
LangString SORVANE_MENU ${LANG_FRENCH} "Remettre dans l’ordre avec ${NAME}"
LangString SORVANE_MENU ${LANG_SPANISH} "Ordenar con ${NAME}"
LangString SORVANE_MENU ${LANG_ITALIAN} "Riordina con ${NAME}"
LangString SORVANE_MENU ${LANG_DUTCH} "Ordenen met ${NAME}"
LangString SORVANE_MENU ${LANG_PORTUGUESEBR} "Ordenar com o ${NAME}"
LangString SORVANE_MENU ${LANG_POLISH} "Uporządkuj za pomocą programu ${NAME}"
LangString SORVANE_MENU ${LANG_JAPANESE} "${NAME} で並べ替え"
LangString SORVANE_MENU ${LANG_SIMPCHINESE} "用 ${NAME} 排序"
LangString SORVANE_MENU ${LANG_KOREAN} "${NAME}으로 정렬"
